// The drawing's element numbering and working folder, kept as document attributes.
#include <gtest/gtest.h>

#include "girdex_fixture.h"
#include "platform/codepage.h"

namespace girdex::testing {
namespace {

// Values written through the shared CfgFile object or the project data dialog are stored as
// attributes of the active document and read back from it. A document must therefore be open
// before anything is stored. Counting the attributes shows that a repeated write updates the one
// already there.
class ProjectData : public GirdexTest {};

TEST_F(ProjectData, AStoredNumberOnlyGrowsAndEachKindKeepsItsOwn) {
  girdex1::CfgFile& cfg = girdex1::CfgFile::cfgFile;
  EXPECT_EQ(cfg.GetNumberElement(1), 0);  // no document
  NewSheet();
  cfg.SetNumberElement(1, 5);
  // The lower number is ignored: 3 after 5 leaves 5, while 7 further down is taken.
  cfg.SetNumberElement(1, 3);
  EXPECT_EQ(cfg.GetNumberElement(1), 5);
  cfg.SetNumberElement(1, 7);
  EXPECT_EQ(cfg.GetNumberElement(1), 7);
  EXPECT_EQ(cfg.GetNumberElement(0), 0);
  EXPECT_EQ(Attrs(dt::ActiveDocument(), girdex1::attr::kElementNumber).size(), 1u);
}

TEST_F(ProjectData, TheWorkingFolderIsTheDrivesRootUntilOneIsStored) {
  girdex1::CfgFile& cfg = girdex1::CfgFile::cfgFile;
  NewSheet();
  // A non-empty start value proves that the call itself writes the default.
  std::string folder = "unchanged";
  cfg.GetDirectoryName(folder);
  EXPECT_EQ(folder, "C:\\");
  cfg.SetDirectoryName("D:\\Опоры\\ВЛ-500");
  cfg.SetDirectoryName("D:\\Опоры\\ВЛ-110");  // rewritten, not a second attribute
  cfg.GetDirectoryName(folder);
  EXPECT_EQ(folder, "D:\\Опоры\\ВЛ-110");
  EXPECT_EQ(Attrs(dt::ActiveDocument(), girdex1::attr::kWorkingFolder).size(), 1u);
}

}  // namespace
}  // namespace girdex::testing

namespace girdex::testing {
namespace {

TEST_F(ProjectData, CommandSeventeenStoresTheDialogsDataInTheDrawingOnlyOnOk) {
  const dt::reference doc = NewSheet();
  Play(R"([{"form": "Общие данные проекта", "type": "#2101", "text": "ВЛ-220.118"}, {"click": "#2"}])");
  library->Run(17);
  EXPECT_TRUE(Attrs(doc, girdex1::attr::kProjectData).empty());

  Play(R"([{"form": "Общие данные проекта", "type": "#2101", "text": "ОПОРА-АНКЕРНАЯ-УГЛОВАЯ-25"},
           {"click": "#2104"}, {"click": "#1"}])");
  library->Run(17);
  ASSERT_EQ(Attrs(doc, girdex1::attr::kProjectData).size(), 1u);
  // The dialog worked on this same shared object, so Init comes before the values are read.
  girdex1::CfgFile::cfgFile.projectData.Init();
  // 25 characters are typed and the first 19 remain. The comparison is made in cp1251, where each
  // Cyrillic letter takes one byte, not two as in UTF-8.
  EXPECT_STREQ(girdex1::CfgFile::cfgFile.GetProjectName(), platform::ToCp1251("ОПОРА-АНКЕРНАЯ-УГЛО").c_str());  // 19 kept
  EXPECT_TRUE(girdex1::CfgFile::cfgFile.GetBoltType());
}

}  // namespace
}  // namespace girdex::testing
