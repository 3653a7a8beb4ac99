// The catalogue library's settings file around one choice: the user's file comes back on every path,
// also after a choice that never ended.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "utilnet/host/settings_file_swap.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

namespace fs = std::filesystem;

class SettingsFileSwapTest : public testing::UtilnetTest {
 protected:
  fs::path Ini() const { return folder_ / "dtobject.ini"; }
  static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  static std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SettingsFileSwapTest, TheUsersFileComesBackWhenTheChoiceEndsOrFails) {
  Write(Ini(), "[ObjectDlg]\r\nDlgObjCurMode=4\r\n");
  {
    SettingsFileSwap swap(Ini());
    ASSERT_TRUE(swap.Ready());
    EXPECT_TRUE(swap.HadUserFile());
    EXPECT_FALSE(fs::exists(Ini()));
    Write(Ini(), "[ObjectDlg]\r\nDlgObjCurMode=0\r\n");  // the choice's own keys
  }  // the choice ends on an error: the guard restores
  EXPECT_EQ(Read(Ini()), "[ObjectDlg]\r\nDlgObjCurMode=4\r\n");
  EXPECT_FALSE(fs::exists(SettingsFileSwap::BackupOf(Ini())));

  // Without a user's file the written one is simply removed.
  fs::remove(Ini());
  {
    SettingsFileSwap swap(Ini());
    EXPECT_FALSE(swap.HadUserFile());
    Write(Ini(), "written");
    EXPECT_TRUE(swap.Restore());
    EXPECT_TRUE(swap.Restore());  // once only
  }
  EXPECT_FALSE(fs::exists(Ini()));
}

TEST_F(SettingsFileSwapTest, ABackupLeftByAnUnfinishedChoiceGoesBackFirst) {
  Write(Ini(), "written by the unfinished choice");
  Write(SettingsFileSwap::BackupOf(Ini()), "the user's");
  {
    SettingsFileSwap swap(Ini());
    ASSERT_TRUE(swap.Ready());
    EXPECT_TRUE(swap.HadUserFile());
    EXPECT_EQ(Read(SettingsFileSwap::BackupOf(Ini())), "the user's");
    Write(Ini(), "this choice");
  }
  EXPECT_EQ(Read(Ini()), "the user's");
  EXPECT_FALSE(fs::exists(SettingsFileSwap::BackupOf(Ini())));
}

}  // namespace
}  // namespace utilnet
