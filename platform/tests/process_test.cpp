#include "platform/process.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "temp_folder.h"

namespace {

TEST(Process, PassesArgumentsVerbatimInTheWorkingFolder) {
  TempFolder dir;
  std::filesystem::create_directory(dir / "Work");
  // Blanks, quotes and shell characters reach the program as they are: no shell sees them.
  const std::vector<std::string> args = {"a b", "\"q\"", "$(x);*", "Ж"};
  std::string error;
  const int id = platform::StartProcess("touch", args, dir / "WORK", &error);
  ASSERT_NE(id, 0) << error;
  EXPECT_EQ(platform::WaitForProcess(id, -1), 0);
  for (const std::string& name : args) {
    EXPECT_TRUE(std::filesystem::exists(dir / ("Work/" + name))) << name;
  }
  EXPECT_FALSE(platform::IsProcessRunning(id));
  EXPECT_EQ(platform::WaitForProcess(id, 0), 0);  // the code stays known
}

TEST(Process, FollowsARunningProcessUntilItEnds) {
  const int id = platform::StartProcess("/bin/sleep", {"30"});
  ASSERT_NE(id, 0);
  EXPECT_TRUE(platform::IsProcessRunning(id));
  EXPECT_FALSE(platform::WaitForProcess(id, 20).has_value());
  EXPECT_TRUE(platform::TerminateProcess(id));
  EXPECT_EQ(platform::WaitForProcess(id, -1), 128 + 15);
  EXPECT_FALSE(platform::IsProcessRunning(id));
  EXPECT_FALSE(platform::TerminateProcess(id));
}

TEST(Process, ReportsExitCodesAndFailures) {
  const int id = platform::StartProcess("/BIN/FALSE", {});  // resolved case-insensitively
  ASSERT_NE(id, 0);
  EXPECT_EQ(platform::WaitForProcess(id, -1), 1);

  std::string error;
  EXPECT_EQ(platform::StartProcess("/no/such/program", {}, {}, &error), 0);
  EXPECT_NE(error.find("/no/such/program"), std::string::npos);
  EXPECT_EQ(platform::StartProcess("no-such-program-anywhere", {}, {}, &error), 0);
  EXPECT_EQ(platform::StartProcess("true", {}, "/no/such/folder", &error), 0);
  EXPECT_NE(error.find("working folder"), std::string::npos);
  EXPECT_EQ(platform::StartProcess("", {}, {}, &error), 0);

  EXPECT_FALSE(platform::IsProcessRunning(1));  // not ours
  EXPECT_FALSE(platform::WaitForProcess(1, 0).has_value());
}

}  // namespace
