/*
 * Checks how paths written the Windows way, with backslashes and any letter case, are matched to
 * real entries on a case-sensitive file system. One group of tests builds a small tree on disk and
 * resolves, creates or looks up names in it, including the configured folders that follow a root.
 * The other group, without the fixture, mainly splits and joins path text. Folder settings, the
 * environment and the current folder are shared by the whole process, so the tests that change
 * them put them back.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "temp_folder.h"

namespace {

class Paths : public ::testing::Test {
 protected:
  void SetUp() override {
    tree.Put("Libs/Rizizi/Rizizi.dtw", "x");
    tree.Put("Libs/Sheetgrid/Load/Sheetgrid_1.loa", "x");
    tree.Put("Libs/Развертка/Файл.LOA", "x");
    // Names that differ only in case need a case-sensitive file system; elsewhere the second Put
    // would overwrite the first.
    tree.Put("twins/a.txt", "lower");
    tree.Put("twins/A.txt", "upper");
    tree.Put("twins/B.TXT", "b");
  }
  // Folders set by a test would otherwise stay in force for the tests that run after it.
  void TearDown() override { platform::ResetFolders(); }

  TempFolder tree;
};

TEST_F(Paths, NormalizesSeparators) {
  EXPECT_EQ(platform::NormalizePath("Load\\17375.loa"), "Load/17375.loa");
  // A run of separators shrinks to one, but a trailing one is kept.
  EXPECT_EQ(platform::NormalizePath("a\\\\b//c\\"), "a/b/c/");
  EXPECT_EQ(platform::NormalizePath(""), "");
}

TEST_F(Paths, ResolvesWindowsNamesCaseInsensitively) {
  const std::string libs = tree / "Libs";
  EXPECT_EQ(platform::ResolvePath(tree.path() + "\\libs\\RIZIZI\\rizizi.DTW"), libs + "/Rizizi/Rizizi.dtw");
  EXPECT_EQ(platform::ResolvePath(libs + "/sheetgrid/load\\SHEETGRID_1.loa"),
            libs + "/Sheetgrid/Load/Sheetgrid_1.loa");
  EXPECT_EQ(platform::ResolvePath(libs + "/РАЗВЕРТКА/файл.loa"), libs + "/Развертка/Файл.LOA");
  EXPECT_EQ(platform::ResolvePath(libs + "/Rizizi/"), libs + "/Rizizi");
  // Dot-dot parts stay in the result as written; only WholePath folds them.
  EXPECT_EQ(platform::ResolvePath(libs + "/Rizizi/../Sheetgrid"), libs + "/Rizizi/../Sheetgrid");
  // One missing part, whether the last or one in the middle, gives an empty result rather than a
  // partly corrected path.
  EXPECT_EQ(platform::ResolvePath(libs + "/Rizizi/missing.dtw"), "");
  EXPECT_EQ(platform::ResolvePath(libs + "/nofolder/Rizizi.dtw"), "");
  EXPECT_EQ(platform::ResolvePath(""), "");
}

TEST_F(Paths, PrefersTheExactNameThenTheFirstInByteOrder) {
  EXPECT_EQ(platform::ResolvePath(tree / "twins/a.txt"), tree / "twins/a.txt");
  EXPECT_EQ(platform::ResolvePath(tree / "twins/A.txt"), tree / "twins/A.txt");
  // Neither twin matches exactly and both match without case, so byte order decides: 'A' (0x41)
  // sorts before 'a' (0x61).
  EXPECT_EQ(platform::ResolvePath(tree / "twins/A.TXT"), tree / "twins/A.txt");
  EXPECT_EQ(platform::ResolvePath(tree / "twins/b.txt"), tree / "twins/B.TXT");
}

TEST_F(Paths, ResolvesRelativePathsFromTheCurrentFolder) {
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(tree.path());
  // A relative name stays relative: its case is corrected, but the current folder is not put in
  // front.
  EXPECT_EQ(platform::ResolvePath("LIBS\\rizizi\\RIZIZI.dtw"), "Libs/Rizizi/Rizizi.dtw");
  EXPECT_TRUE(platform::FileExists("libs/rizizi/rizizi.dtw"));
  std::filesystem::current_path(old);
}

TEST_F(Paths, ResolvesForWritingAsFarAsThePathExists) {
  // The part that exists takes its case from the disk; from the first missing name on, the text is
  // kept and only the separators change. ResolvePath would return an empty string here.
  EXPECT_EQ(platform::ResolvePathForWrite(tree / "libs/RIZIZI/new\\Rizizi.cfg"),
            tree / "Libs/Rizizi/new/Rizizi.cfg");
  EXPECT_EQ(platform::ResolvePathForWrite(tree / "LIBS/Rizizi/rizizi.dtw"), tree / "Libs/Rizizi/Rizizi.dtw");
}

TEST_F(Paths, ExistenceChecksIgnoreCaseAndKind) {
  EXPECT_TRUE(platform::FileExists(tree / "LIBS/RIZIZI/RIZIZI.DTW"));
  EXPECT_FALSE(platform::FileExists(tree / "libs/rizizi"));
  EXPECT_TRUE(platform::DirectoryExists(tree / "libs/rizizi"));
  EXPECT_FALSE(platform::DirectoryExists(tree / "libs/rizizi/rizizi.dtw"));
  EXPECT_FALSE(platform::FileExists(tree / "nothing"));
}

TEST_F(Paths, EnsureFolderCreatesParentsAndReusesExistingCase) {
  EXPECT_TRUE(platform::EnsureFolder(tree / "LIBS\\Rizizi\\Sys\\deep"));
  EXPECT_TRUE(std::filesystem::is_directory(tree / "Libs/Rizizi/Sys/deep"));
  // Creating the folders must reuse Libs; a second tree named LIBS beside it would split the data
  // between two folders.
  EXPECT_FALSE(std::filesystem::exists(tree / "LIBS"));
  EXPECT_TRUE(platform::EnsureFolder(tree / "libs"));  // already there
  EXPECT_FALSE(platform::EnsureFolder(tree / "Libs/Rizizi/Rizizi.dtw/sub"));  // a file is in the way
}

TEST_F(Paths, FolderKindsFollowTheRoot) {
  // The trailing backslash is dropped when the folder is set, so Folder(0) equals the bare path.
  platform::SetFolder(platform::kRootFolder, tree.path() + "\\");
  tree.Put("Sys/keep", "");
  EXPECT_EQ(platform::Folder(0), tree.path());
  EXPECT_EQ(platform::Folder(1), tree / "Libs");       // existing folder, its own case
  EXPECT_EQ(platform::Folder(2), tree / "templates");  // not there yet
  EXPECT_EQ(platform::Folder(3), tree / "Sys");
  EXPECT_EQ(platform::FullPath(1, "rizizi\\Rizizi.DTW"), tree / "Libs/Rizizi/Rizizi.dtw");
  EXPECT_EQ(platform::FullPath(3, "Rizizi.ini"), tree / "Sys/Rizizi.ini");
  // A kind outside 0 to 3 gives an empty string, and FullPath then returns nothing instead of the
  // bare name.
  EXPECT_EQ(platform::Folder(4), "");
  EXPECT_EQ(platform::FullPath(-1, "x"), "");

  // A folder set by itself wins over the one derived from the root and need not exist. Setting it
  // to an empty string removes the override, and the root decides again.
  platform::SetFolder(platform::kLibsFolder, "/opt/other/libs/");
  EXPECT_EQ(platform::Folder(1), "/opt/other/libs");
  platform::SetFolder(platform::kLibsFolder, "");
  EXPECT_EQ(platform::Folder(1), tree / "Libs");
}

TEST_F(Paths, RootDefaultsToTheEnvironmentThenTheProgramsParentFolder) {
  const char* env = std::getenv("DRAFTON_ROOT");
  const std::string saved = env ? env : "";
  ::setenv("DRAFTON_ROOT", tree.path().c_str(), 1);
  EXPECT_EQ(platform::Folder(0), tree.path());
  ::unsetenv("DRAFTON_ROOT");
  // No reset comes between the two lookups, so the variable must be read afresh on each call.
  // Without it the root is two levels above the program: /a/bin/prog gives /a.
  const std::filesystem::path exe = platform::ExecutablePath();
  EXPECT_EQ(platform::Folder(0), exe.parent_path().parent_path().string());
  if (!saved.empty()) ::setenv("DRAFTON_ROOT", saved.c_str(), 1);
}

// One answer to "is this path absolute" and one whole spelling of a path, in this system's
// separators or as stored paths keep theirs.
TEST(PathNames, AreAbsoluteFromARootAndWholeInOneSpelling) {
  // A drive letter and colon are enough, even without a separator after them.
  for (const char* absolute : {"/x", "\\x\\y", "D:\\x", "d:x", "C:"}) EXPECT_TRUE(platform::IsAbsolutePath(absolute)) << absolute;
  // A digit is no drive letter, and a colon further into the name does not make a path absolute.
  for (const char* relative : {"", "x", "Load\\a.loa", "./x", "1:\\x", "Rizizi.dtw:stream"})
    EXPECT_FALSE(platform::IsAbsolutePath(relative)) << relative;
  const std::string here = std::filesystem::current_path().string();
  using platform::PathSpelling;
  // With kHere backslashes become slashes; with kStored each remaining separator keeps its form.
  // In "/w/x\..\y" the dot-dot removes x, and the separator before y survives, giving "/w\y".
  // Dot-dot cannot climb above the root, and a path with a drive letter comes back unchanged, its
  // dot-dot included.
  const struct {
    const char* path;
    PathSpelling spelling;
    std::string whole;
  } cases[] = {
      {"/w/./x/../out", PathSpelling::kHere, "/w/out"},
      {"//w//out/", PathSpelling::kHere, "/w/out/"},
      {"/w/libs\\Zavizadu\\Sys\\z.lat", PathSpelling::kHere, "/w/libs/Zavizadu/Sys/z.lat"},
      {"/w/libs/Zavizadu/Sys\\z.lat", PathSpelling::kStored, "/w/libs/Zavizadu/Sys\\z.lat"},
      {"\\w\\.\\zavA\\x\\..\\zavizadu.dtw", PathSpelling::kStored, "\\w\\zavA\\zavizadu.dtw"},
      {"/w/x\\..\\y", PathSpelling::kStored, "/w\\y"},
      {"/..", PathSpelling::kHere, "/"},
      {"D:\\a\\..\\b", PathSpelling::kStored, "D:\\a\\..\\b"},
      {"out", PathSpelling::kHere, here + "/out"},
      {"./out\\x", PathSpelling::kStored, here + "/out\\x"},
      {".", PathSpelling::kHere, here},
  };
  for (const auto& c : cases) EXPECT_EQ(platform::WholePath(c.path, c.spelling), c.whole) << c.path;
}

// The folder comes without its closing separator, except at a root, while the file path keeps it.
// An extension starts at the last dot of the name itself, so the dot in "dir.v2" does not count,
// and ".bashrc" is all extension.
TEST(PathNames, FollowTheWindowsRunTime) {
  struct Case {
    const char* path;
    const char* name;
    const char* dir;
    const char* filePath;
    const char* ext;
  };
  const Case cases[] = {
      {"C:\\a\\b.txt", "b.txt", "C:\\a", "C:\\a\\", ".txt"},
      {"C:\\b.txt", "b.txt", "C:\\", "C:\\", ".txt"},
      {"/x/y/z.tar.gz", "z.tar.gz", "/x/y", "/x/y/", ".gz"},
      {"/z", "z", "/", "/", ""},
      {"b.txt", "b.txt", "", "", ".txt"},
      {"dir.v2\\name", "name", "dir.v2", "dir.v2\\", ""},
      {"Load/", "", "Load", "Load/", ""},
      {".bashrc", ".bashrc", "", "", ".bashrc"},
      {"", "", "", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(platform::ExtractFileDir(c.path), c.dir) << c.path;
    EXPECT_EQ(platform::ExtractFilePath(c.path), c.filePath) << c.path;
    EXPECT_EQ(platform::ExtractFileExt(c.path), c.ext) << c.path;
  }
  EXPECT_EQ(platform::ChangeFileExt("Rizizi\\Rizizi.dtw", ".cfg"), "Rizizi\\Rizizi.cfg");
  EXPECT_EQ(platform::ChangeFileExt("dir.v2\\name", ".ini"), "dir.v2\\name.ini");
  // Only the last extension is replaced, so an empty one turns "a.b.c" into "a.b".
  EXPECT_EQ(platform::ChangeFileExt("a.b.c", ""), "a.b");
  EXPECT_EQ(platform::ChangeFileExt("noext", ".x"), "noext.x");
  // The added separator matches those already in the path; with none to go by, as in "a", it is a
  // slash.
  EXPECT_EQ(platform::IncludeTrailingPathDelimiter("C:\\a"), "C:\\a\\");
  EXPECT_EQ(platform::IncludeTrailingPathDelimiter("/a/"), "/a/");
  EXPECT_EQ(platform::IncludeTrailingPathDelimiter("a"), "a/");
  EXPECT_EQ(platform::ExcludeTrailingPathDelimiter("/a//"), "/a");
  // The root keeps its only slash, since without it the path would be empty.
  EXPECT_EQ(platform::ExcludeTrailingPathDelimiter("/"), "/");
  // The separators on both sides of the joint collapse into one, and an empty first part adds
  // none, so "b" stays relative.
  EXPECT_EQ(platform::JoinPath("/a/", "\\b"), "/a/b");
  EXPECT_EQ(platform::JoinPath("", "b"), "b");
}

}  // namespace
