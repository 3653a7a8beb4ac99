// Commands 52, 53 and 54: the list documents, their names and what stops them.
#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

#include "girdex/base/ids.h"
#include "girdex_fixture.h"
#include "hostapi/draw.h"
#include "hostapi/open_documents.h"
#include "hostapi/specification.h"

namespace girdex::testing {
namespace {

namespace fs = std::filesystem;

// Drives the list commands on a fresh drawing, with the configuration pointed at an empty working
// folder. Answers for the dialogs are queued with Play first, because the command run after it
// takes them as its forms and cursor requests appear. Results are then judged from the files in
// the folder, the open specification documents and the message trace.
class Lists : public GirdexTest {
 protected:
  void SetUp() override {
    GirdexTest::SetUp();
    construction = NewSheet();
    work = (folder_ / "work").string();
    fs::create_directories(work);
    girdex1::CfgFile::cfgFile.SetDirectoryName(work);
  }
  void Project(const std::string& designation) {
    // The designation is pasted into the JSON text as it is, so a quote or a backslash in it would
    // break the script.
    Play((R"([{"form": "Общие данные проекта", "type": "#2101", "text": ")" + designation +
          R"("}, {"click": "#1"}])")
             .c_str());
    library->Run(ids::kCmdProjectData);
  }
  void Member(double y, double length) {
    dt::LineSeg(0, y, length, y, dt::kStyleMain);
    // The pick falls on the middle of the new segment, and the closing cancel answers the
    // command's request for a further line.
    Play((R"([{"request": "cursor", "value": {"pick": [)" + std::to_string(length / 2) + ", " + std::to_string(y) +
          R"(]}}, {"form": "Профиль", "click": "#1"}, {"request": "cursor", "cancel": true}])")
             .c_str());
    library->Run(ids::kCmdNewProfile);
  }
  // The rows of the open specification document of that file.
  static std::size_t SpcObjectsIn(dt::reference document) {
    std::size_t n = 0;
    // The document stays active after the count, so a caller that goes on with the drawing has to
    // activate it again.
    dt::SetActiveDocument(document);
    const dt::reference it = dt::CreateIterator(dt::SPECIFICATION_OBJ, 0);
    for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) ++n;
    dt::DeleteIterator(it);
    return n;
  }
  dt::reference construction = 0;
  std::string work;
};

TEST_F(Lists, ADocumentWithoutMembersOrJointsGivesNoList) {
  for (int command : {ids::kCmdMarksList, ids::kCmdMetalList, ids::kCmdHardwareList}) {
    trace_.clear();
    library->Run(command);
    EXPECT_TRUE(Traced("Документ не содержит элементов, входящих в данную ведомость")) << command;
  }
  EXPECT_TRUE(fs::is_empty(work));
}

TEST_F(Lists, TheHardwareListNeedsTheWorkingFolder) {
  // This subfolder is never created, so the configured path leads nowhere.
  girdex1::CfgFile::cfgFile.SetDirectoryName((fs::path(work) / "gone").string());
  library->Run(ids::kCmdHardwareList);
  EXPECT_TRUE(Traced("Не найден путь к рабочей папке"));
}

TEST_F(Lists, TheDesignationNamesTheFileWhichNeverLeavesTheFolder) {
  Member(0, 1000);
  const struct {
    const char* designation;
    // Every dot, slash, colon or space becomes one underscore: "../x:y" turns into "___x_y", with
    // the fixed "00-000-ВО.hsp" after it.
    const char* file;
  } cases[] = {{"АБ.12 3", "АБ_12_300-000-ВО.hsp"}, {"../x:y", "___x_y00-000-ВО.hsp"}, {"", "00-000-ВО.hsp"}};
  for (const auto& c : cases) {
    // The members are in the drawing, so each round returns to it before the project data and the
    // list are made.
    dt::SetActiveDocument(construction);
    Project(c.designation);
    library->Run(ids::kCmdMarksList);
    EXPECT_TRUE(fs::exists(fs::path(work) / c.file)) << c.file;
  }
  // Three designations must leave exactly three entries; a name that climbed out of the folder or
  // overwrote another would lower the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(work), fs::directory_iterator()), 3);
}

TEST_F(Lists, ARepeatedListReplacesTheOpenDocumentOfItsName) {
  Member(0, 1000);
  Member(100, 1235);
  library->Run(ids::kCmdMetalList);
  dt::SetActiveDocument(construction);
  library->Run(ids::kCmdMetalList);
  const auto open = dt::OpenDocuments(dt::kSpecificationDocuments);
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(SpcObjectsIn(open[0]), 1u);  // one section, one row
}

TEST_F(Lists, AnAbortedWalkMakesNoDocument) {
  Member(0, 1000);
  Member(100, 1000);
  Play(R"([{"form": "Ведомость отправочных марок", "click": "#2", "beforeStep": 2}])");
  trace_.clear();
  library->Run(ids::kCmdMarksList);
  EXPECT_TRUE(dt::OpenDocuments(dt::kSpecificationDocuments).empty());
  EXPECT_TRUE(fs::is_empty(work));
}

}  // namespace
}  // namespace girdex::testing
