/*
 * Exercises the claim on a named instance and the restore requests that later starts leave for its
 * holder. Both tests work in a temporary folder: they claim a name, then open the lock file a
 * second time to play another process, and compare what the registry reports with what flock
 * allows. The order matters, since the claim creates the file that the later open expects.
 */
#include "platform/instance_registry.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace platform {
namespace {

TEST(InstanceRegistry, ASecondStartFindsTheInstanceHeldAndLeavesARequest) {
  // The process id in the folder name keeps test programs running at the same time off each
  // other's lock files.
  const auto folder = std::filesystem::temp_directory_path() / ("instance_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string dir = folder.string();
  ASSERT_TRUE(ClaimInstance(dir, "Editor"));
  EXPECT_TRUE(ClaimInstance(dir, "Editor")) << "the holder claims again";
  // Another start: a lock of its own on the same file fails while the first one runs.
  const int fd = ::open((folder / "Editor.instance").c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  // flock ties a lock to the open file description, so a second open conflicts even within one
  // process.
  EXPECT_NE(::flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_EQ(TakeRestoreRequests(dir, "Editor"), 0);
  EXPECT_TRUE(RequestRestoreAndRaise(dir, "Editor"));
  EXPECT_TRUE(RequestRestoreAndRaise(dir, "Editor"));
  // Requests add up until taken, and taking them resets the count: two here, then 0 on the next
  // call.
  EXPECT_EQ(TakeRestoreRequests(dir, "Editor"), 2);
  EXPECT_EQ(TakeRestoreRequests(dir, "Editor"), 0);
  ReleaseInstance(dir, "Editor");
  EXPECT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0) << "released";
  ::close(fd);
  EXPECT_TRUE(ClaimInstance(dir, "Other"));
  ReleaseInstance(dir, "Other");
  std::filesystem::remove_all(folder);
}

TEST(InstanceRegistry, ARunningInstanceIsFoundWhoeverHoldsIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("instance_run_" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const std::string dir = folder.string();
  EXPECT_FALSE(IsInstanceRunning(dir, "Editor")) << "no lock file yet";
  ASSERT_TRUE(ClaimInstance(dir, "Editor"));
  EXPECT_TRUE(IsInstanceRunning(dir, "Editor"));
  ReleaseInstance(dir, "Editor");
  EXPECT_FALSE(IsInstanceRunning(dir, "Editor")) << "the file is left, but nobody holds it";
  // Another process's lock: a description of its own holding the file.
  const int fd = ::open((folder / "Editor.instance").c_str(), O_RDWR);
  // The open has no O_CREAT, so it succeeds only because releasing leaves the lock file in place.
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(IsInstanceRunning(dir, "Editor"));
  ::close(fd);
  EXPECT_FALSE(IsInstanceRunning(dir, "Editor"));
  std::filesystem::remove_all(folder);
  EXPECT_TRUE(std::filesystem::is_directory(UserInstanceFolder()));
}

}  // namespace
}  // namespace platform
