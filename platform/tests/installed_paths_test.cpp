#include "platform/installed_paths.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "temp_folder.h"

namespace {

// Two installations side by side, the running one "now"; "gone" names one that was removed.
class InstalledPaths : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* root : {"now", "old"}) {
      tree.Put(std::string(root) + "/libs/Utilnet/DB/01 Трубы/Трубы.lfr", "x");
      tree.Put(std::string(root) + "/libs/Vediruvavor/DBase/Sample.pbd", "x");
      tree.Put(std::string(root) + "/sys/graphic.lyt", "x");
    }
    tree.Put("old/libs/Utilnet/Own.lfr", "x");
    tree.Put("home/libs/Own.lfr", "x");
    tree.Put("run/settings/graphic.lyt", "x");
    platform::SetFolder(platform::kRootFolder, tree / "now");
  }
  void TearDown() override { platform::ResetFolders(); }

  TempFolder tree;
};

TEST_F(InstalledPaths, FollowsTheRunningInstallation) {
  const std::string now = tree / "now";
  struct Case {
    std::string stored, probe, expected;
  };
  const Case cases[] = {
      // gone: the same place here
      {tree / "gone/libs/Utilnet/DB", "", now + "/libs/Utilnet/DB"},
      {tree / "gone/Libs/Utilnet\\DB\\01 Трубы\\Трубы.lfr", "", now + "/libs/Utilnet\\DB\\01 Трубы\\Трубы.lfr"},
      {tree / "gone/libs/Vediruvavor/DBase/Sample", ".pbd", now + "/libs/Vediruvavor/DBase/Sample"},
      {"C:\\Program Files\\Host\\Libs\\Utilnet\\DB", "", now + "/libs/Utilnet\\DB"},
      // another installation still there: this one's data, where it has them
      {tree / "old/libs/Utilnet/DB", "", now + "/libs/Utilnet/DB"},
      {tree / "old/libs/Utilnet/Own.lfr", "", tree / "old/libs/Utilnet/Own.lfr"},
      // nothing here: as stored, for the caller to name
      {tree / "gone/libs/Utilnet/Lost.lfr", "", tree / "gone/libs/Utilnet/Lost.lfr"},
      {tree / "gone/libs/Vediruvavor/DBase/Sample", "", tree / "gone/libs/Vediruvavor/DBase/Sample"},
      // this installation's own, a folder of the user's named like one, a relative path
      {now + "/libs/Utilnet/DB", "", now + "/libs/Utilnet/DB"},
      {tree / "home/libs/Own.lfr", "", tree / "home/libs/Own.lfr"},
      {"libs/Utilnet/DB", "", "libs/Utilnet/DB"},
      {"", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(platform::InThisInstallation(c.stored, c.probe), c.expected) << c.stored << " " << c.probe;
}

TEST_F(InstalledPaths, SettingsFolderIsTheOneSet) {
  platform::SetFolder(platform::kSysFolder, tree / "run/settings");
  EXPECT_EQ(platform::InThisInstallation(tree / "gone/sys/graphic.lyt"), tree / "run/settings/graphic.lyt");
  EXPECT_EQ(platform::InThisInstallation(tree / "gone/sys/missing.lyt"), tree / "gone/sys/missing.lyt");
}

}  // namespace
