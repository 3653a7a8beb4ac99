/*
 * Saves, reads and deletes settings named by program, section and key, which live in the registry
 * below kProgramSettingsKey. The fixture points the system folder at a temporary folder for the
 * length of a test, so the tests share no settings.
 */
#include "platform/program_settings.h"

#include <gtest/gtest.h>

#include "platform/paths.h"
#include "platform/registry.h"
#include "temp_folder.h"

namespace {

class ProgramSettings : public ::testing::Test {
 protected:
  void SetUp() override { platform::SetFolder(platform::kSysFolder, root.path()); }
  void TearDown() override { platform::ResetFolders(); }
  TempFolder root;
};

TEST_F(ProgramSettings, KeepsValuesUnderTheProgramSettingsKey) {
  ASSERT_TRUE(platform::SaveSetting("Calc", "Last", "x", "1,5"));
  // Read past the settings calls: program and section become nested keys, and the setting's key
  // becomes a value name.
  EXPECT_EQ(platform::RegGetString(std::string(platform::kProgramSettingsKey) + "\\Calc\\Last", "x"),
            "1,5");
  EXPECT_EQ(platform::GetSetting("calc", "LAST", "X"), "1,5");
  EXPECT_FALSE(platform::GetSetting("Calc", "Last", "y"));

  ASSERT_TRUE(platform::SaveSetting("Calc", "Last", "y", "2"));
  EXPECT_TRUE(platform::DeleteSetting("Calc", "Last", "x"));
  EXPECT_FALSE(platform::DeleteSetting("Calc", "Last", "x"));
  EXPECT_EQ(platform::GetSetting("Calc", "Last", "y"), "2");
  // An empty key takes the whole section.
  EXPECT_TRUE(platform::DeleteSetting("Calc", "Last", ""));
  EXPECT_FALSE(platform::GetSetting("Calc", "Last", "y"));
}

TEST_F(ProgramSettings, RefusesEmptyNamesAndNamesThatReachAnotherKey) {
  EXPECT_FALSE(platform::SaveSetting("", "s", "k", "v"));
  EXPECT_FALSE(platform::SaveSetting("a", "", "k", "v"));
  EXPECT_FALSE(platform::SaveSetting("a", "s", "", "v"));
  // A backslash separates registry keys, so this name would land in key "b" below "a".
  EXPECT_FALSE(platform::SaveSetting("a\\b", "s", "k", "v"));
  EXPECT_FALSE(platform::DeleteSetting("a", "s", "k"));
}

}  // namespace
