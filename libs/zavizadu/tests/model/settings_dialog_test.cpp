// Command 105: the library's defaults, written to the settings file on OK only.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "zavizadu/base/commands.h"
#include "host/testing/library_run.h"
#include "ui/driver.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using nlohmann::json;

class SettingsDialogTest : public testing::ZavizaduTest {
 protected:
  // No drawing is open: the command needs none.
  void SetUp() override {
    ZavizaduTest::SetUp();
    library_ = host::testing::Library::Load("Zavizadu");
    ASSERT_TRUE(library_);
  }
  // Loads the scripted steps before starting the command, because the driver plays them while the
  // dialog is up. A step still pending afterwards means that the dialog did not get through the
  // script.
  void Run(const char* steps) {
    ui::TheDriver().Load(json::parse(steps));
    library_->Run(kCmdSettings);
    EXPECT_EQ(ui::TheDriver().Pending(), 0u);
  }
  std::unique_ptr<host::testing::Library> library_;
};

TEST_F(SettingsDialogTest, CancelWritesNothingAndForgetsTheSavedListValues) {
  // The stored 3 differs from the 7 typed below, so a write on cancel would show in the file.
  WriteIni("[DTA_DLG_SETUP]\ndMinPersStep=3\n");
  const std::string before = IniText();
  Run(R"([{"form": "Настройка библиотеки"}, {"type": "#9044/#8024", "text": "130"},
      {"click": "#9044/#8056"}, {"type": "#8036", "text": "7"}, {"click": "#2"}])");
  EXPECT_EQ(IniText(), before);
  // The next OK writes the lists as the file had them.
  Run(R"([{"form": "Настройка библиотеки"}, {"click": "#1"}])");
  // 125 directly followed by 150 shows that the 130 added before the cancel is gone. The library
  // stays loaded between the two runs, so this covers values held in memory as well as the file.
  EXPECT_NE(IniText().find("lstStepArm=30|40|50|60|75|80|100|125|150|"), std::string::npos) << IniText();
  EXPECT_NE(IniText().find("dMinPersStep=3"), std::string::npos);
}

TEST_F(SettingsDialogTest, OkWritesTheBarsListsAndDrawingDefaults) {
  Run(R"([{"form": "Настройка библиотеки"}, {"type": "#9044/#8024", "text": "130"},
      {"click": "#9044/#8056"}, {"type": "#9044/#8025", "text": "45"}, {"type": "#8036", "text": "5"},
      {"check": "#8087", "value": true}, {"click": "#1"}])");
  const std::string ini = IniText();
  EXPECT_NE(ini.find("dMinPersStep=5"), std::string::npos) << ini;
  EXPECT_NE(ini.find("nUseDO=1"), std::string::npos);
  // 130 is both the chosen step and a new list entry: the next checks find it as the default and,
  // in the list, sorted between 125 and 150.
  EXPECT_NE(ini.find("nStepArmWork=130"), std::string::npos);
  // The typed outlet waited for OK; both lists are written sorted.
  EXPECT_NE(ini.find("nOutPutArmWork=45"), std::string::npos);
  EXPECT_NE(ini.find("lstStepArm=30|40|50|60|75|80|100|125|130|150"), std::string::npos);
}

TEST_F(SettingsDialogTest, AMinimumStepOutsideOneToNinetyNineIsRefused) {
  Run(R"([{"form": "Настройка библиотеки"}, {"type": "#8036", "text": "150"}, {"click": "#1"},
      {"type": "#8036", "text": "12"}, {"click": "#1"}])");
  // The 150 is refused with one message and the dialog stays open, so the script can type 12 and
  // press OK again. A count of 1 also shows that 12 raised no message.
  EXPECT_EQ(CountTraced("Значение выходит за границы диапазона 1 ... 99"), 1);
  EXPECT_NE(IniText().find("dMinPersStep=12"), std::string::npos) << IniText();
}

}  // namespace
}  // namespace zavizadu
