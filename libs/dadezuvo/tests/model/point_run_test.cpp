/*
 * Exercises the parts of a point calculation run that face the user: the progress total, the
 * messages for each result code and the choice of a result folder. Dialog answers are loaded into
 * the UI driver before the call that needs them, and message texts are then looked up in the
 * trace. The trace accumulates within a test, so later checks compare running counts. The folder
 * test works on real directories, and each choice depends on those left by the calls before it.
 */
#include "dadezuvo/pointcalc/point_run.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "appbase/binding/host_binding.h"
#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/pointcalc/point_method.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

class PointRunTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    App();  // the library's texts
    ASSERT_TRUE(appbase::BindHost());
  }
};

TEST_F(PointRunTest, ProgressCountsSurfacesLevelsAndDocuments) {
  CParamCalc params;
  params.nCountRow = 5;
  CCalcOptions options;
  options.bCreateDoc = 0;
  // Without documents the total stays at 9; switching on documents, top and walls for the same
  // five levels raises it to 61.
  EXPECT_EQ(PointProgressSteps(params, options), 9);
  options.bCreateDoc = 1;
  options.bTop = 1;
  options.bWall = 1;
  EXPECT_EQ(PointProgressSteps(params, options), 8 * 6 + 12 + 1);
}

TEST_F(PointRunTest, ResultsAreReportedByTheirMessages) {
  ReportPointResult(kPointOk, false);
  EXPECT_FALSE(Traced("светильник"));
  // The second argument adds the message about lamps below the working surface; the code itself
  // adds the one about no lamps.
  ReportPointResult(kPointNoLamps, true);
  const int below = CountTraced("ниже рабочей поверхности");
  const int none = CountTraced("Нет светильников для расчета освещенности в точке");
  EXPECT_EQ(below, 1);
  EXPECT_EQ(none, 1);
  ReportPointResult(kPointRoomEmpty, false);
  // An empty room shares the "no lamps" text, so its count goes from 1 to 2, while the "below"
  // count stays at 1 because the flag is false.
  EXPECT_EQ(CountTraced("Нет светильников для расчета освещенности в точке"), 2);
  EXPECT_EQ(CountTraced("ниже рабочей поверхности"), 1);
  ReportPointResult(kPointNoHeight, false);
  EXPECT_TRUE(Traced("Высота помещения не известна"));
  // A code without a message of its own falls back to a numbered error, and the loaded OK answers
  // it.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "OK"}])"));
  ReportPointResult(-7, false);
  EXPECT_TRUE(Traced("Ошибка 516"));
}

TEST_F(PointRunTest, EachRunWritesIntoANewFolderUnlessTheUserReusesOne) {
  const std::string room = (folder_ / "Кабинет_12").string();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "OK"}, {"message": "OK"}])"));
  // The bare room folder does not exist yet, so there is no question, only a notice to confirm.
  // The folder is created during the call, which is why the second call moves on to .02.
  EXPECT_EQ(ChooseResultFolder(room, false), room + ".01\\");
  EXPECT_TRUE(std::filesystem::is_directory(room + ".01"));
  EXPECT_EQ(ChooseResultFolder(room, false), room + ".02\\");
  EXPECT_TRUE(Traced("папка для записи результатов расчета"));

  // Once the unnumbered folder exists, the user is asked about reusing it. Yes returns it as it
  // is; No goes on to the next free number, .03, and needs a further OK for the notice.
  std::filesystem::create_directories(room);
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "Yes"}])"));
  EXPECT_EQ(ChooseResultFolder(room, false), room + "\\");
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"message": "No"}, {"message": "OK"}])"));
  EXPECT_EQ(ChooseResultFolder(room, false), room + ".03\\");
  // With a timing log nothing is asked or told.
  EXPECT_EQ(ChooseResultFolder(room, true), room + ".04\\");
}

}  // namespace
}  // namespace dadezuvo
