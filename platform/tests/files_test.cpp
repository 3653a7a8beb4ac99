#include "platform/files.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include <algorithm>
#include "platform/filefind.h"
#include "temp_folder.h"

namespace {

std::vector<std::string> Entries(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Files, ReadsWhatWasWrittenByteForByte) {
  TempFolder dir;
  std::string bytes("a\0b\r\n\xFF", 6);
  ASSERT_TRUE(platform::WriteFileAtomic(dir / "Data.bin", bytes));
  std::string back;
  ASSERT_TRUE(platform::ReadFile(dir / "DATA.BIN", back));  // found whatever the case
  EXPECT_EQ(back, bytes);
  std::vector<std::uint8_t> raw;
  ASSERT_TRUE(platform::ReadFile(dir / "data.bin", raw));
  EXPECT_EQ(raw.size(), 6u);
  EXPECT_EQ(raw[5], 0xFF);
  EXPECT_EQ(platform::FileSize(dir / "data.bin"), 6u);
}

TEST(Files, ReadingMissingFilesOrFoldersFails) {
  TempFolder dir;
  std::string out = "stale";
  EXPECT_FALSE(platform::ReadFile(dir / "none", out));
  EXPECT_TRUE(out.empty());
  EXPECT_FALSE(platform::ReadFile(dir.path(), out));
  EXPECT_FALSE(platform::FileSize(dir.path()).has_value());
  EXPECT_FALSE(platform::FileModificationTime(dir / "none").has_value());
}

TEST(Files, AtomicWriteReplacesTheFileInPlaceAndLeavesNoTemporaryFile) {
  TempFolder dir;
  dir.Put("Rizizi.cfg", "old contents");
  ::chmod((dir / "Rizizi.cfg").c_str(), 0640);
  // Written under another case, the existing file is the one replaced.
  ASSERT_TRUE(platform::WriteFileAtomic(dir / "RIZIZI.CFG", "new"));
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"Rizizi.cfg"});
  std::string back;
  ASSERT_TRUE(platform::ReadFile(dir / "Rizizi.cfg", back));
  EXPECT_EQ(back, "new");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "Rizizi.cfg").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0640u);  // permissions of the replaced file stay

  ASSERT_TRUE(platform::WriteFileAtomic(dir / "empty", ""));
  EXPECT_EQ(platform::FileSize(dir / "empty"), 0u);
}

// A writer stopped mid-write leaves its temporary; the next write of that name removes the stale ones
// of its own name only: a fresh one (a writer still at work), another name's, a link or another
// ending stay.
TEST(Files, AWriteRemovesTheStaleTemporariesOfItsOwnName) {
  TempFolder dir;
  const auto age = [&](const std::string& name) {
    const struct timespec times[2] = {{::time(nullptr) - 3600, 0}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (dir / name).c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << name;
  };
  for (const char* name : {".Lib.ini.tmpABCDEFGHIJ", ".Lib.ini.tmp0123456789", ".Lib.ini.tmpKLMNOPQRST",
                           ".Lib.ini.tmpabcdefghij.dbf", ".Other.ini.tmpABCDEFGHIJ", ".Lib.ini.tmpABC", "target"}) {
    dir.Put(name, "partial");
    if (std::string(name) != ".Lib.ini.tmpKLMNOPQRST") age(name);
  }
  ASSERT_EQ(::symlink((dir / "target").c_str(), (dir / ".Lib.ini.tmpZZZZZZZZZZ").c_str()), 0);
  age(".Lib.ini.tmpZZZZZZZZZZ");
  ASSERT_TRUE(platform::WriteFileAtomic(dir / "Lib.ini", "whole"));
  EXPECT_EQ(Entries(dir.path()),
            (std::vector<std::string>{".Lib.ini.tmpABC", ".Lib.ini.tmpKLMNOPQRST", ".Lib.ini.tmpZZZZZZZZZZ",
                                      ".Lib.ini.tmpabcdefghij.dbf", ".Other.ini.tmpABCDEFGHIJ", "Lib.ini", "target"}));
}

// Any name the file system takes can be written, the longest too (its temporary takes a short name
// beside it); a name longer than that fails and leaves nothing behind.
TEST(Files, AnyNameTheFolderTakesIsWrittenAndALongerOneFails) {
  TempFolder dir;
  for (const std::size_t length : {240u, 241u, 249u, 255u}) {
    const std::string name(length, 'x');
    ASSERT_TRUE(platform::WriteFileAtomic(dir / name, "whole")) << length << " bytes";
    std::string back;
    ASSERT_TRUE(platform::ReadFile(dir / name, back));
    EXPECT_EQ(back, "whole");
    std::filesystem::remove(dir / name);
  }
  EXPECT_FALSE(platform::WriteFileAtomic(dir / std::string(256, 'x'), "lost"));
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(Files, FailedWriteKeepsTheOldFile) {
  TempFolder dir;
  dir.Put("settings.ini", "keep me");
  // The target is a folder, and a folder that does not exist: both fail without a trace.
  std::filesystem::create_directory(dir / "folder");
  EXPECT_FALSE(platform::WriteFileAtomic(dir / "folder", "x"));
  EXPECT_FALSE(platform::WriteFileAtomic(dir / "missing/settings.ini", "x"));
  EXPECT_FALSE(platform::WriteFileAtomic("", "x"));
  EXPECT_EQ(Entries(dir.path()), (std::vector<std::string>{"folder", "settings.ini"}));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder"));
  if (::geteuid() != 0) {
    // A folder without write permission: the rename cannot happen, the old file stays.
    ::chmod(dir.path().c_str(), 0555);
    EXPECT_FALSE(platform::WriteFileAtomic(dir / "settings.ini", "lost"));
    ::chmod(dir.path().c_str(), 0755);
  }
  std::string back;
  ASSERT_TRUE(platform::ReadFile(dir / "settings.ini", back));
  EXPECT_EQ(back, "keep me");
}

TEST(Files, AtomicWriteReplacesAPlantedLinkNotItsTarget) {
  TempFolder dir;
  dir.Put("elsewhere/victim.txt", "keep me");
  ::chmod((dir / "elsewhere/victim.txt").c_str(), 0600);
  std::filesystem::create_directory(dir / "out");
  std::filesystem::create_symlink(dir / "elsewhere/victim.txt", dir / "out/Plan.dxf");
  std::filesystem::create_symlink(dir / "elsewhere/none.txt", dir / "out/dangling.dxf");
  ASSERT_TRUE(platform::WriteFileAtomic(dir / "out/Plan.dxf", "new"));
  ASSERT_TRUE(platform::WriteFileAtomic(dir / "out/dangling.dxf", "new"));
  for (const char* name : {"out/Plan.dxf", "out/dangling.dxf"}) {
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / name))) << name;
    std::string back;
    ASSERT_TRUE(platform::ReadFile(dir / name, back));
    EXPECT_EQ(back, "new");
  }
  // The target keeps its bytes; nothing appears where the dangling link pointed, and the new
  // files do not take the target's permissions.
  std::string victim;
  ASSERT_TRUE(platform::ReadFile(dir / "elsewhere/victim.txt", victim));
  EXPECT_EQ(victim, "keep me");
  EXPECT_EQ(Entries(dir / "elsewhere"), std::vector<std::string>{"victim.txt"});
  EXPECT_EQ(Entries(dir / "out"), (std::vector<std::string>{"Plan.dxf", "dangling.dxf"}));
  const mode_t mask = ::umask(0);
  ::umask(mask);
  struct stat st {};
  ASSERT_EQ(::stat((dir / "out/Plan.dxf").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0666u & ~mask);
}

// The streamed write: nothing is seen at the name before the commit, an abandoned one leaves the old
// file and no temporary, a committed one replaces a planted link.
TEST(Files, AStreamedWriteReplacesTheNameOnlyWhenCommitted) {
  TempFolder dir;
  dir.Put("picture.png", "old");
  {
    platform::AtomicFile file(dir / "picture.png");
    ASSERT_TRUE(file.Ok());
    std::fputs("half", file.Stream());
  }
  std::string back;
  ASSERT_TRUE(platform::ReadFile(dir / "picture.png", back));
  EXPECT_EQ(back, "old");
  EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"picture.png"});

  dir.Put("elsewhere/victim", "keep me");
  std::filesystem::create_symlink(dir / "elsewhere/victim", dir / "linked.svg");
  platform::AtomicFile file(dir / "linked.svg");
  ASSERT_TRUE(file.Ok());
  EXPECT_TRUE(file.Write("<svg/>"));
  std::fputs("\n", file.Stream());
  ASSERT_TRUE(file.Commit());
  EXPECT_FALSE(file.Commit()) << "once";
  ASSERT_TRUE(platform::ReadFile(dir / "linked.svg", back));
  EXPECT_EQ(back, "<svg/>\n");
  EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir / "linked.svg")));
  ASSERT_TRUE(platform::ReadFile(dir / "elsewhere/victim", back));
  EXPECT_EQ(back, "keep me");
  EXPECT_FALSE(platform::AtomicFile(dir / "missing/x.png").Ok());
}

TEST(Files, ANewFileIsNeverOpenedThroughALink) {
  // What the atomic write's temporary rests on: a name taken by anything, a link to a file or a
  // dangling one, is refused rather than followed.
  TempFolder dir;
  dir.Put("victim.txt", "keep me");
  dir.Put("taken.tmp", "taken");
  std::filesystem::create_symlink(dir / "victim.txt", dir / "link.tmp");
  std::filesystem::create_symlink(dir / "created.txt", dir / "dangling.tmp");
  for (const char* name : {"link.tmp", "dangling.tmp", "taken.tmp"}) {
    EXPECT_LT(platform::OpenNewFile(dir / name), 0) << name;
    EXPECT_EQ(errno, EEXIST) << name;
  }
  std::string victim;
  ASSERT_TRUE(platform::ReadFile(dir / "victim.txt", victim));
  EXPECT_EQ(victim, "keep me");
  EXPECT_FALSE(std::filesystem::exists(dir / "created.txt"));
  const int fd = platform::OpenNewFile(dir / "fresh.tmp");
  ASSERT_GE(fd, 0);
  ::close(fd);
}

TEST(Files, ModificationTimeIsRecent) {
  TempFolder dir;
  const auto before = std::chrono::system_clock::now() - std::chrono::seconds(5);
  dir.Put("a", "x");
  const auto t = platform::FileModificationTime(dir / "A");
  ASSERT_TRUE(t.has_value());
  EXPECT_GT(*t, before);
}

TEST(Files, DeleteAndCopy) {
  TempFolder dir;
  dir.Put("a.txt", "abc");
  EXPECT_TRUE(platform::CopyFile(dir / "A.TXT", dir / "b.txt", true));
  EXPECT_FALSE(platform::CopyFile(dir / "a.txt", dir / "B.txt", true));  // exists
  dir.Put("a.txt", "changed");
  EXPECT_TRUE(platform::CopyFile(dir / "a.txt", dir / "B.txt", false));
  std::string back;
  ASSERT_TRUE(platform::ReadFile(dir / "b.txt", back));
  EXPECT_EQ(back, "changed");
  EXPECT_FALSE(platform::CopyFile(dir / "none", dir / "c.txt", false));
  EXPECT_TRUE(platform::DeleteFile(dir / "B.TXT"));
  EXPECT_FALSE(platform::DeleteFile(dir / "b.txt"));
  EXPECT_FALSE(platform::DeleteFile(dir.path()));
}

TEST(FileFind, MasksMatchLikeWindows) {
  struct Case {
    const char* name;
    const char* mask;
    bool match;
  };
  const Case cases[] = {
      {"Sheetgrid_1.LOA", "*.loa", true},   {"a.loa.bak", "*.loa", false},
      {"README", "*.*", true},              {"a.b", "*.*", true},
      {"abc", "a?c", true},                 {"ac", "a?c", false},
      {"Вентиляция.l01", "*.L0?", true},    {"Вид", "В?д", true},
      {"README", "*.", true},               {"a.txt", "*.", false},
      {"proj", "proj.*", true},             {"project.pbd", "proj*.pbd", true},
      {"x", "", false},                     {"aaa", "*a*a*a", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(platform::MatchesMask(c.name, c.mask), c.match) << c.name << " / " << c.mask;
  }
}

TEST(FileFind, ListsMatchingNamesSorted) {
  TempFolder dir;
  dir.Put("Data/b.L01", "");
  dir.Put("Data/A.l02", "");
  dir.Put("Data/c.txt", "");
  dir.Put("Data/sub.l03/x", "");
  EXPECT_EQ(platform::FindFiles(dir / "DATA", "*.l0?"), (std::vector<std::string>{"A.l02", "b.L01"}));
  EXPECT_EQ(platform::FindFiles(dir / "data", "*", platform::FindWhat::Folders),
            std::vector<std::string>{"sub.l03"});
  EXPECT_EQ(platform::FindFiles(dir / "data", "*.l0?", platform::FindWhat::Both).size(), 3u);
  EXPECT_TRUE(platform::FindFiles(dir / "none", "*").empty());
}

}  // namespace
