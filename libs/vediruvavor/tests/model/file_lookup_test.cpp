/*
 * Checks where a missing file is looked for and how the path found is handed back. A fake host
 * supplies the current, library and numbered folders, and files are put into them to see which
 * place wins. On success the lookup rewrites the caller's path, on failure it leaves it alone.
 */
#include "vediruvavor/base/file_lookup.h"

#include <gtest/gtest.h>

#include <cstring>

#include "fake_host.h"

namespace {

TEST(FileLookup, AMissingPathWithADriveIsSearchedByItsNameInTheHostFoldersInOrder) {
  FakeHost host;
  std::string path = "C:\\x\\Vediruvavor.cfg";
  EXPECT_FALSE(vent::FindVentFile(path));
  EXPECT_EQ(path, "C:\\x\\Vediruvavor.cfg");

  // The places are filled from the last to the first, so each new file must win over those already
  // there: kind 1, then its Vediruvavor subfolder, then kind 3.
  const std::string kind3 = host.Put("kind3/Vediruvavor.cfg");
  ASSERT_TRUE(vent::FindVentFile(path));
  EXPECT_EQ(path, kind3);
  // Set back each time, because a successful search has replaced the path with one that exists.
  path = "C:\\x\\Vediruvavor.cfg";
  host.Put("kind1/Vediruvavor/Vediruvavor.cfg");
  ASSERT_TRUE(vent::FindVentFile(path));
  EXPECT_EQ(path, host.FullPath(1, "Vediruvavor/Vediruvavor.cfg"));
  path = "C:\\x\\Vediruvavor.cfg";
  host.Put("kind1/Vediruvavor.cfg");
  ASSERT_TRUE(vent::FindVentFile(path));
  EXPECT_EQ(path, host.FullPath(1, "Vediruvavor.cfg"));
}

TEST(FileLookup, ABareNameInTheCurrentFolderIsJoinedByOneBackslash) {
  FakeHost host;
  host.Put("cwd/a.pbd");
  std::string path = "a.pbd";
  ASSERT_TRUE(vent::FindVentFile(path));
  EXPECT_EQ(path, host.CurrentFolder() + "\\a.pbd");
}

TEST(FileLookup, TheConfigurationLookupTriesTheLibraryFolderFirst) {
  FakeHost host;
  // A rival in the kind 1 folder, so that finding the library's copy proves the order.
  host.Put("kind1/Vediruvavor.lat");
  const std::string beside = host.Put("module/Vediruvavor.lat");
  std::string path = "D:\\x\\Vediruvavor.lat";
  ASSERT_TRUE(vent::FindFile(path));
  EXPECT_EQ(path, host.ModuleFolder() + "\\Vediruvavor.lat");
  std::string db = "Sample.pbd";
  host.Put("kind1/Vediruvavor/DBase/Sample.pbd");
  ASSERT_TRUE(vent::FindFile(db));
  EXPECT_EQ(db, host.FullPath(1, "Vediruvavor/DBase/Sample.pbd"));
}

TEST(FileLookup, AFixedBufferIsWrittenOnlyWhenFoundAndNeverBeyondItsSize) {
  FakeHost host;
  // One more than the longest path, which leaves room for the terminating zero.
  char buffer[vent::kPathMax + 1] = "missing.txt";
  EXPECT_FALSE(vent::FindVentFileCopy(buffer));
  EXPECT_STREQ(buffer, "missing.txt");
  host.Put("kind0/found.txt");
  std::strcpy(buffer, "found.txt");
  ASSERT_TRUE(vent::FindVentFileCopy(buffer));
  EXPECT_EQ(std::string(buffer), host.FullPath(0, "found.txt"));
}

}  // namespace
