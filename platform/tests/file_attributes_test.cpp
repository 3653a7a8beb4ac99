/*
 * Checks Windows-style file attributes and masked folder searches on a temporary folder, where
 * names are found whatever their case, a leading dot means hidden, and a missing path gives an
 * empty or false result.
 */
#include "platform/file_attributes.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_folder.h"

namespace {

using platform::kAttrArchive;
using platform::kAttrDirectory;
using platform::kAttrHidden;
using platform::kAttrReadOnly;

TEST(FileAttributes, ReadsFolderArchiveHiddenAndReadOnly) {
  TempFolder dir;
  dir.Put("a.txt", "x");
  dir.Put(".hidden", "x");
  std::filesystem::create_directory(dir / "Sub");
  EXPECT_EQ(platform::FileAttributes(dir / "A.TXT"), kAttrArchive);
  EXPECT_EQ(platform::FileAttributes(dir / ".hidden"), kAttrArchive | kAttrHidden);
  EXPECT_EQ(platform::FileAttributes(dir / "sub"), kAttrDirectory);
  EXPECT_FALSE(platform::FileAttributes(dir / "missing"));

  ASSERT_TRUE(platform::SetFileAttributes(dir / "a.txt", kAttrReadOnly | kAttrArchive));
  EXPECT_EQ(platform::FileAttributes(dir / "a.txt"), kAttrReadOnly | kAttrArchive);
  // Clearing all bits makes the file writable again, yet it still reads back as archive, because
  // an ordinary file reports that bit regardless.
  ASSERT_TRUE(platform::SetFileAttributes(dir / "a.txt", 0));
  EXPECT_EQ(platform::FileAttributes(dir / "a.txt"), kAttrArchive);
  EXPECT_FALSE(platform::SetFileAttributes(dir / "missing", 0));
}

TEST(FileAttributes, SearchesAFolderWithAnAttributeMask) {
  TempFolder dir;
  dir.Put("b.txt", "x");
  dir.Put("a.txt", "x");
  dir.Put("c.dat", "x");
  dir.Put(".h.txt", "x");
  std::filesystem::create_directory(dir / "d.txt");
  using V = std::vector<std::string>;
  // The mask adds kinds to the ordinary files and does not filter by them: with 0 both the dot
  // file and the folder d.txt are left out, and each bit below brings in just its own kind.
  EXPECT_EQ(platform::FindEntries(dir / "*.txt", 0), (V{"a.txt", "b.txt"}));
  EXPECT_EQ(platform::FindEntries(dir / "*.txt", kAttrHidden), (V{".h.txt", "a.txt", "b.txt"}));
  EXPECT_EQ(platform::FindEntries(dir / "*.txt", kAttrDirectory), (V{"a.txt", "b.txt", "d.txt"}));
  // A path ending in a separator, here a backslash, has no name pattern and lists all ordinary
  // files, so c.dat appears too.
  EXPECT_EQ(platform::FindEntries(dir.path() + "\\", 0), (V{"a.txt", "b.txt", "c.dat"}));
  EXPECT_TRUE(platform::FindEntries(dir / "*.none", 0).empty());
  EXPECT_TRUE(platform::FindEntries(dir / "missing/*", 0).empty());
}

}  // namespace
