/*
 * Checks how file names become full paths, from the host's root folder, the library folder and its
 * Sys subfolder. The functions rewrite the string they are given and return whether they
 * succeeded, so each test looks at both the result and the string. Root and data-file lookups
 * follow BindHost, while library paths and folder creation are tested without it. WriteFile places
 * files under the test's own folder, where "lib/" is the library folder.
 */
#include "appbase/files/host_paths.h"

#include <gtest/gtest.h>

#include "appbase_test_support.h"
#include "appbase/files/lib_paths.h"
#include "platform/paths.h"

namespace appbase {
namespace {

using PathsTest = testing::AppbaseTest;

// Takes the expected root from the platform layer, so the tests hold wherever the program folder
// is.
std::string Root() { return platform::Folder(platform::kRootFolder) + "/"; }

TEST_F(PathsTest, TheRootComesFromTheProgramFolderWithATrailingSeparator) {
  ASSERT_TRUE(BindHost());
  std::string root;
  ASSERT_TRUE(GetHostRootDir(root));
  EXPECT_EQ(root, Root());

  std::string relative = "libs\\Lamps.lfr", root2;
  ASSERT_TRUE(MakeRootPath(relative, root2));
  EXPECT_EQ(relative, Root() + "libs\\Lamps.lfr");
  // A path with a drive letter is already complete, so it is left as it is and still counts as
  // success.
  std::string drive = "D:\\Cat\\Lamps.lfr";
  EXPECT_TRUE(MakeRootPath(drive, root2));
  EXPECT_EQ(drive, "D:\\Cat\\Lamps.lfr");
}

TEST_F(PathsTest, StrippingTheRootMatchesCaseOnlyWhenItMust) {
  ASSERT_TRUE(BindHost());
  std::string root = "/Work/Drafton/";
  std::string exact = "/Work/Drafton/libs/Lamps.lfr";
  ASSERT_TRUE(StripRootPath(exact, root));
  EXPECT_EQ(exact, "libs/Lamps.lfr");
  // When the root matches only without regard to case, the rest comes back in lower case:
  // "Libs/Lamps.LFR" becomes "libs/lamps.lfr". An exact match keeps the case of the rest.
  std::string otherCase = "/WORK/drafton/Libs/Lamps.LFR";
  ASSERT_TRUE(StripRootPath(otherCase, root));
  EXPECT_EQ(otherCase, "libs/lamps.lfr");
  std::string elsewhere = "/tmp/Lamps.lfr";
  EXPECT_FALSE(StripRootPath(elsewhere, root));
  EXPECT_EQ(elsewhere, "/tmp/Lamps.lfr");
}

TEST_F(PathsTest, WithoutAHostTheRootIsNotFound) {
  std::string root, path = "x";
  EXPECT_FALSE(GetHostRootDir(root));
  EXPECT_FALSE(MakeRootPath(path, root));
  EXPECT_EQ(path, "x");
}

TEST_F(PathsTest, DataFilesAreFoundInTheLibrarySysFolderFirst) {
  ASSERT_TRUE(BindHost());
  // The same name exists in both folders, so the path returned shows which one is searched first.
  WriteFile("lib/Sys/table.prm", "sys");
  WriteFile("lib/table.prm", "lib");
  std::string name = "table.prm";
  ASSERT_TRUE(LocateDataFile(name));
  EXPECT_EQ(name, module_.libDir + "Sys\\table.prm");

  std::string inLib = "only.prm";
  WriteFile("lib/only.prm", "lib");
  ASSERT_TRUE(LocateDataFile(inLib));
  EXPECT_EQ(inLib, module_.libDir + "only.prm");

  // The host's system folder (kind 0) is the settings folder of the test.
  WriteFile("ost2.lat", "host");
  std::string inHost = "ost2.lat";
  ASSERT_TRUE(LocateDataFile(inHost));
  // Both sides are normalized so that a difference in separators does not matter.
  EXPECT_EQ(platform::NormalizePath(inHost), platform::NormalizePath(Sys("ost2.lat")));

  std::string missing = "missing.prm";
  EXPECT_FALSE(LocateDataFile(missing));
  EXPECT_EQ(missing, "missing.prm");
}

TEST_F(PathsTest, TheHostFirstOrderEndsWithTheHelpFolderCandidate) {
  ASSERT_TRUE(BindHost());
  module_.order = DataFileSearch::kHostFirst;
  WriteFile("lib/Sys/both.prm", "lib");
  WriteFile("both.prm", "host");
  std::string both = "both.prm";
  ASSERT_TRUE(LocateDataFile(both));
  EXPECT_EQ(platform::NormalizePath(both), platform::NormalizePath(Sys("both.prm")));
  std::string missing = "missing.prm";
  EXPECT_FALSE(LocateDataFile(missing));
  // In this order a failed search leaves the last candidate in the string, whereas the default
  // order keeps the name. A caller that needs the name after a failure must hold its own copy.
  EXPECT_EQ(missing, module_.libDir + "HELP\\missing.prm");
}

TEST_F(PathsTest, LibraryPathsLookOnlyInTheLibraryFolder) {
  WriteFile("lib/here.txt", "x");
  std::string bare = "here.txt";
  ASSERT_TRUE(MakeLibPath(bare));
  EXPECT_EQ(bare, module_.libDir + "here.txt");
  std::string absent = (folder_ / "absent.txt").string();
  EXPECT_FALSE(MakeLibPath(absent));
  EXPECT_EQ(absent, (folder_ / "absent.txt").string());
  std::string onlyHere = "cwd_only.txt";
  // Written beside the library folder, not in it, so the file exists and must still not be found.
  WriteFile("cwd_only.txt", "x");
  EXPECT_FALSE(MakeLibPath(onlyHere));
}

TEST_F(PathsTest, AMissingFolderIsCreatedWithoutEnteringIt) {
  // The current folder belongs to the whole process, so a change left behind would reach other
  // code that uses relative paths.
  const auto before = std::filesystem::current_path();
  const std::string made = (folder_ / "made").string();
  EXPECT_NE(SetOrCreateDir(made, true, false), 0);
  EXPECT_TRUE(std::filesystem::is_directory(made));
  EXPECT_EQ(std::filesystem::current_path(), before);
  // A folder that exists is accepted without leave to create it; the absent one below gives 0.
  EXPECT_NE(SetOrCreateDir(made, false, false), 0);
  EXPECT_EQ(std::filesystem::current_path(), before);
  EXPECT_EQ(SetOrCreateDir((folder_ / "absent").string(), false, false), 0);
}

}  // namespace
}  // namespace appbase
