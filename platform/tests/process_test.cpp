/*
 * Starts real programs through StartProcess and follows them by the returned id, where 0 means the
 * start failed and the error text tells why. WaitForProcess answers the exit code, or an empty
 * optional when there is none to give; IsProcessRunning and TerminateProcess answer for the same
 * id. The last test puts a recorder in the place of the real start and hands the earlier one back
 * at its end.
 */
#include "platform/process.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "temp_folder.h"

namespace {

TEST(Process, PassesArgumentsVerbatimInTheWorkingFolder) {
  TempFolder dir;
  // Created as "Work" but passed below as "WORK", so the start has to find the folder without
  // regard to case.
  std::filesystem::create_directory(dir / "Work");
  // Blanks, quotes and shell characters reach the program as they are: no shell sees them.
  const std::vector<std::string> args = {"a b", "\"q\"", "$(x);*", "Ж"};
  std::string error;
  const int id = platform::StartProcess("touch", args, dir / "WORK", &error);
  ASSERT_NE(id, 0) << error;
  EXPECT_EQ(platform::WaitForProcess(id, -1), 0);
  // touch makes one file per argument, so the file names show exactly what the program received.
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
  // The wait of 20 runs out while the 30-second sleep goes on, so there is no exit code yet.
  EXPECT_FALSE(platform::WaitForProcess(id, 20).has_value());
  EXPECT_TRUE(platform::TerminateProcess(id));
  // An end by a signal is reported as 128 plus its number: SIGTERM is 15, which gives 143.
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
  // The program itself can be found here, so the error must come from the folder.
  EXPECT_EQ(platform::StartProcess("true", {}, "/no/such/folder", &error), 0);
  EXPECT_NE(error.find("working folder"), std::string::npos);
  EXPECT_EQ(platform::StartProcess("", {}, {}, &error), 0);

  EXPECT_FALSE(platform::IsProcessRunning(1));  // not ours
  EXPECT_FALSE(platform::WaitForProcess(1, 0).has_value());
}

TEST(Process, ARecorderTakesTheStartInsteadOfAProcess) {
  TempFolder dir;
  std::vector<platform::ProcessStartRequest> starts;
  const auto previous = platform::SetProcessStartRecorder([&](const platform::ProcessStartRequest& r) {
    starts.push_back(r);
    return 1004;
  });
  EXPECT_EQ(platform::StartProcess("/BIN/SLEEP", {"30", "a b"}, dir.path()), 1004);
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0].program, "/bin/sleep");  // found as a real start finds it
  EXPECT_EQ(starts[0].arguments, (std::vector<std::string>{"30", "a b"}));
  EXPECT_EQ(starts[0].workingFolder, dir.path());
  EXPECT_FALSE(platform::IsProcessRunning(1004)) << "nothing was started";

  // What a real start refuses never reaches the recorder; a refusal of the recorder is a failure.
  std::string error;
  EXPECT_EQ(platform::StartProcess("/no/such/program", {}, {}, &error), 0);
  EXPECT_EQ(starts.size(), 1u);
  platform::SetProcessStartRecorder([](const platform::ProcessStartRequest&) { return 0; });
  EXPECT_EQ(platform::StartProcess("/bin/true", {}, {}, &error), 0);
  EXPECT_NE(error.find("cannot start"), std::string::npos);
  platform::SetProcessStartRecorder(previous);
}

}  // namespace
