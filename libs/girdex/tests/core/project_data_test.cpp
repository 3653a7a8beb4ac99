// The drawing's element numbering and working folder, kept as document attributes.
#include <gtest/gtest.h>

#include "girdex_fixture.h"

namespace girdex::testing {
namespace {

class ProjectData : public GirdexTest {};

TEST_F(ProjectData, AStoredNumberOnlyGrowsAndEachKindKeepsItsOwn) {
  CfgFile& cfg = CfgFile::cfgFile;
  EXPECT_EQ(cfg.GetNumberElement(1), 0);  // no document
  NewSheet();
  cfg.SetNumberElement(1, 5);
  cfg.SetNumberElement(1, 3);
  EXPECT_EQ(cfg.GetNumberElement(1), 5);
  cfg.SetNumberElement(1, 7);
  EXPECT_EQ(cfg.GetNumberElement(1), 7);
  EXPECT_EQ(cfg.GetNumberElement(0), 0);
  EXPECT_EQ(Attrs(dt::ActiveDocument(), girdex1::attr::kElementNumber).size(), 1u);
}

TEST_F(ProjectData, TheWorkingFolderIsTheDrivesRootUntilOneIsStored) {
  CfgFile& cfg = CfgFile::cfgFile;
  NewSheet();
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
