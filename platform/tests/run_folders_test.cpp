// A run's folders: what lies inside them after ".." and folder links, and where a stored path
// outside them is kept.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/run_folders.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

TEST(RunFolders, OnlyPathsInTheRunsFoldersAreInside) {
  TempFolder t;
  t.Put("out/a.txt", "a");
  t.Put("settings/x.cfg", "x");
  t.Put("elsewhere/secret", "s");
  fs::create_directory_symlink(t / "elsewhere", t / "out/away");
  fs::create_symlink(t / "elsewhere/secret", t / "out/link.txt");
  fs::create_directory_symlink(t / "out", t / "out-link");

  EXPECT_TRUE(platform::InsideRunFolders(t / "elsewhere/secret")) << "outside a run every path is allowed";
  const platform::RunFoldersScope run({t / "out-link", t / "settings"});
  struct Case {
    std::string path;
    bool inside;
  };
  const Case cases[] = {
      {t / "out/a.txt", true},
      {t / "out/new/deeper.txt", true},
      {t / "out", true},
      {t / "out-link/a.txt", true},            // the run folder given through a link
      {t / "settings/x.cfg", true},
      {t / "out/link.txt", true},              // the name itself: a writer replaces the link
      {t / "out/away/secret", false},          // a folder link out of the run
      {t / "out/../elsewhere/secret", false},
      {t / "out/sub/../../elsewhere", false},
      {t / "outer/a.txt", false},              // a name that merely starts like the folder
      {"/etc/passwd", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::InsideRunFolders(c.path), c.inside) << c.path;
}

TEST(RunFolders, AStoredPathOutsideIsKeptUnderTheFirstFolder) {
  TempFolder t;
  t.Put("out/project/a.txt", "a");
  {
    const platform::RunFoldersScope run({t / "out"});
    const std::string out = platform::RunFolders().front();
    EXPECT_EQ(platform::KeptInRunFolders(t / "out/project"), t / "out/project");
    EXPECT_EQ(platform::KeptInRunFolders("/installed/libs/Vediruvavor/Projects"), out + "/Projects");
    EXPECT_EQ(platform::KeptInRunFolders("C:\\Work\\Projects\\"), out + "/Projects");
    EXPECT_EQ(platform::KeptInRunFolders(t / "out/../.."), out);
    EXPECT_EQ(platform::KeptInRunFolders(""), out);
  }
  EXPECT_TRUE(platform::RunFolders().empty()) << "the scope puts back what was before";
}

}  // namespace
