#include "platform/ini.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "platform/codepage.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "temp_folder.h"

namespace {

std::string FileText(const std::string& path) {
  std::string bytes;
  platform::ReadFile(path, bytes);
  return bytes;
}

// A file as a library of the Windows era leaves it: LF and CR LF mixed, comments, blanks,
// quotes, odd spacing, a duplicate section and key, and Windows-1251 text.
const std::string kLegacy = platform::ToCp1251(
    "; settings of the lighting library\r\n"
    "[Main]\r\n"
    "  nLamps = 12  \r\n"
    "dHeight=2.5\n"
    "szName=\"  Светильник  \"\r\n"
    "str='single'\r\n"
    "nLamps=99\r\n"
    "empty=\r\n"
    "hex=0x1F\r\n"
    "neg=-5\r\n"
    "text=12abc\r\n"
    "junk=abc\r\n"
    "no equals line\r\n"
    "\r\n"
    "[ Второй раздел ]\r\n"
    "Key=first\r\n"
    "[main]\r\n"
    "dHeight=7\r\n");

class Ini : public ::testing::Test {
 protected:
  void SetUp() override { dir.Put("Sys/Lighting.ini", kLegacy); }
  std::string Path() const { return dir / "Sys/Lighting.ini"; }
  TempFolder dir;
};

TEST_F(Ini, ReadsWithWindowsRules) {
  const platform::IniFile ini(dir / "SYS\\lighting.INI");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  };
  const Case cases[] = {
      {"Main", "nLamps", "12"},          // blanks dropped; the first of two keys wins
      {"MAIN", "NLAMPS", "12"},          // names ignore case
      {"main", "dHeight", "2.5"},        // the first of two sections wins
      {"Main", "szName", "  Светильник  "},  // quotes go, the blanks inside them stay
      {"Main", "str", "single"},
      {"Main", "empty", ""},
      {"Main", "missing", "def"},
      {"Nowhere", "nLamps", "def"},
      {"второй РАЗДЕЛ", "key", "first"},
      {"Main", "no equals line", "def"},
      {"Main", "; settings of the lighting library", "def"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ini.ReadString(c.section, c.key, "def"), c.expected) << c.section << "/" << c.key;
    // The profile functions read the same through the parse they keep.
    EXPECT_EQ(platform::GetPrivateProfileString(c.section, c.key, "def", Path()), c.expected) << c.section;
  }
  EXPECT_EQ(ini.ReadString("Main", "missing", "trailing   "), "trailing");  // default loses trailing blanks
  EXPECT_EQ(ini.ReadString("Main", "szName", "", 5), "  Све");
}

TEST_F(Ini, ReadsIntegersLikeGetPrivateProfileInt) {
  const platform::IniFile ini(Path());
  EXPECT_EQ(ini.ReadInt("Main", "nLamps", 0), 12);
  EXPECT_EQ(ini.ReadInt("Main", "hex", 0), 31);
  EXPECT_EQ(ini.ReadInt("Main", "neg", 0), -5);
  EXPECT_EQ(ini.ReadInt("Main", "text", 0), 12);
  EXPECT_EQ(ini.ReadInt("Main", "junk", 7), 0);    // present but no digits: 0, not the default
  EXPECT_EQ(ini.ReadInt("Main", "empty", 7), 7);   // empty: the default
  EXPECT_EQ(ini.ReadInt("Main", "missing", 7), 7);
  EXPECT_EQ(ini.ReadInt("Main", "dHeight", 7), 2);
}

TEST_F(Ini, ListsSectionsAndKeysOnce) {
  const platform::IniFile ini(Path());
  EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"Main", "Второй раздел"}));
  const std::vector<std::string> keys = ini.Keys("main");
  EXPECT_EQ(keys.size(), 9u);
  EXPECT_EQ(keys.front(), "nLamps");
  EXPECT_TRUE(ini.HasKey("MAIN", "HEX"));
  EXPECT_FALSE(ini.HasSection("Third"));
}

TEST_F(Ini, WritingChangesOnlyItsOwnLine) {
  platform::IniFile ini(Path());
  EXPECT_TRUE(ini.WriteString("MAIN", "NLAMPS", "13"));       // first key, file's spelling kept
  EXPECT_TRUE(ini.WriteString("Второй раздел", "Новый", "значение"));  // new key at section end
  EXPECT_TRUE(ini.WriteString("Main", "added", "1"));          // before the blank line
  EXPECT_TRUE(ini.WriteString("New", "k", "v"));               // new section at the end
  ASSERT_TRUE(ini.Save());

  const std::string expected = platform::ToCp1251(
      "; settings of the lighting library\r\n"
      "[Main]\r\n"
      "nLamps=13\r\n"
      "dHeight=2.5\r\n"
      "szName=\"  Светильник  \"\r\n"
      "str='single'\r\n"
      "nLamps=99\r\n"
      "empty=\r\n"
      "hex=0x1F\r\n"
      "neg=-5\r\n"
      "text=12abc\r\n"
      "junk=abc\r\n"
      "no equals line\r\n"
      "added=1\r\n"
      "\r\n"
      "[ Второй раздел ]\r\n"
      "Key=first\r\n"
      "Новый=значение\r\n"
      "[main]\r\n"
      "dHeight=7\r\n"
      "[New]\r\n"
      "k=v\r\n");
  EXPECT_EQ(FileText(Path()), expected);
  EXPECT_EQ(platform::IniFile(Path()).ReadString("второй раздел", "новый", ""), "значение");
}

TEST_F(Ini, DeletesKeysAndSections) {
  platform::IniFile ini(Path());
  EXPECT_TRUE(ini.DeleteKey("main", "nlamps"));
  EXPECT_EQ(ini.ReadString("Main", "nLamps", ""), "99");  // the second one now comes first
  EXPECT_FALSE(ini.DeleteKey("Main", "missing"));
  EXPECT_TRUE(ini.EraseSection("MAIN"));
  EXPECT_EQ(ini.ReadString("Main", "dHeight", ""), "7");  // the duplicate section remains
  EXPECT_FALSE(ini.EraseSection("Nowhere"));
}

TEST_F(Ini, RefusesNamesThatCannotBeReadBackAndCutsValuesAtLineBreaks) {
  platform::IniFile ini(Path());
  EXPECT_FALSE(ini.WriteString("", "k", "v"));
  EXPECT_FALSE(ini.WriteString("S", "", "v"));
  EXPECT_FALSE(ini.WriteString("S", "a=b", "v"));
  EXPECT_FALSE(ini.WriteString("S]", "k", "v"));
  EXPECT_FALSE(ini.WriteString("S", "k\r\nx", "v"));
  EXPECT_FALSE(ini.WriteString("S", ";k", "v"));
  EXPECT_TRUE(ini.WriteString("S", "k", "v1\r\n[Injected]\r\nx=1"));
  EXPECT_EQ(ini.ReadString("S", "k", ""), "v1");
  EXPECT_FALSE(ini.HasSection("Injected"));
}

TEST_F(Ini, ProfileFunctionsCreateFilesAndKeepUtf8Files) {
  const std::string fresh = dir / "Sys/new.ini";
  EXPECT_EQ(platform::GetPrivateProfileString("A", "b", "none", fresh), "none");
  EXPECT_TRUE(platform::WritePrivateProfileString("Раздел", "b", "Ёлка", fresh));
  EXPECT_EQ(FileText(fresh), platform::ToCp1251("[Раздел]\r\nb=Ёлка\r\n"));
  EXPECT_EQ(platform::GetPrivateProfileString("раздел", "B", "", fresh), "Ёлка");
  EXPECT_EQ(platform::GetPrivateProfileInt("раздел", "B", 5, fresh), 0);
  EXPECT_TRUE(platform::DeletePrivateProfileKey("раздел", "b", fresh));
  EXPECT_TRUE(platform::DeletePrivateProfileKey("раздел", "b", fresh));  // nothing to do is fine
  EXPECT_TRUE(platform::DeletePrivateProfileSection("Раздел", fresh));
  EXPECT_EQ(FileText(fresh), "");
  EXPECT_FALSE(platform::WritePrivateProfileString("A", "b", "c", dir / "no/folder.ini"));

  dir.Put("utf.ini", "\xEF\xBB\xBF[Ж]\nk=ж\n");
  EXPECT_TRUE(platform::WritePrivateProfileString("ж", "k2", "й", dir / "utf.ini"));
  EXPECT_EQ(FileText(dir / "utf.ini"), "\xEF\xBB\xBF[Ж]\r\nk=ж\r\nk2=й\r\n");
}

TEST_F(Ini, BareFileNamesLiveInTheSettingsFolder) {
  platform::SetFolder(platform::kRootFolder, dir.path());
  EXPECT_EQ(platform::GetPrivateProfileInt("Main", "nLamps", 0, "LIGHTING.INI"), 12);
  platform::ResetFolders();
}

TEST_F(Ini, AWriteKeepsEveryByteOfTheOtherLines) {
  // 0x98 has no character in Windows-1251: lines holding it come back byte for byte.
  const std::string odd = "[Odd]\r\nname=a\x98" "b\r\n; note \x98\r\n";
  dir.Put("Sys/Odd.ini", odd);
  platform::IniFile ini(dir / "Sys/Odd.ini");
  ASSERT_TRUE(ini.WriteString("Odd", "added", "1"));
  ASSERT_TRUE(ini.Save());
  EXPECT_EQ(FileText(dir / "Sys/Odd.ini"), odd + "added=1\r\n");
}

std::uint64_t Inode(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<std::uint64_t>(st.st_ino) : 0;
}

TEST_F(Ini, ABatchHoldsProfileWritesAndWritesEachFileOnceWhenItChanged) {
  const std::string before = FileText(Path());
  const std::uint64_t inode = Inode(Path());
  {
    platform::ProfileWriteBatch outer;
    {
      platform::ProfileWriteBatch inner;
      for (int i = 0; i < 26; ++i) EXPECT_TRUE(platform::WritePrivateProfileString("Main", "nLamps", std::to_string(i), Path()));
      EXPECT_TRUE(platform::DeletePrivateProfileKey("main", "junk", Path()));
      EXPECT_TRUE(platform::WritePrivateProfileString("New", "k", "v", dir / "Sys/fresh.ini"));
    }
    // Held until the outermost batch ends, yet read back by the profile functions and by a file loaded.
    EXPECT_EQ(FileText(Path()), before);
    EXPECT_FALSE(platform::FileExists(dir / "Sys/fresh.ini"));
    EXPECT_EQ(platform::GetPrivateProfileInt("Main", "nLamps", -1, Path()), 25);
    EXPECT_EQ(platform::IniFile(Path()).ReadString("Main", "junk", "gone"), "gone");
    // A write that could never reach its file fails at once.
    EXPECT_FALSE(platform::WritePrivateProfileString("A", "b", "c", dir / "no/folder.ini"));
  }
  const platform::IniFile expected(Path());
  EXPECT_EQ(expected.ReadInt("Main", "nLamps", -1), 25);
  EXPECT_EQ(expected.ReadString("Main", "junk", "gone"), "gone");
  EXPECT_NE(Inode(Path()), inode);
  EXPECT_EQ(FileText(dir / "Sys/fresh.ini"), "[New]\r\nk=v\r\n");
  // Outside a batch, writes reach the file at once.
  EXPECT_TRUE(platform::WritePrivateProfileString("Main", "dHeight", "3", Path()));
  EXPECT_EQ(platform::IniFile(Path()).ReadString("main", "dHeight", ""), "3");

  // A batch whose writes leave the bytes as they were does not touch the file.
  const std::uint64_t now = Inode(Path());
  {
    platform::ProfileWriteBatch batch;
    EXPECT_TRUE(platform::WritePrivateProfileString("Main", "dHeight", "9", Path()));
    EXPECT_TRUE(platform::WritePrivateProfileString("Main", "dHeight", "3", Path()));
  }
  EXPECT_EQ(Inode(Path()), now);
}

TEST_F(Ini, AFileSavedDuringABatchIsNotOverwrittenByItsOlderHeldCopy) {
  platform::ProfileWriteBatch batch;
  EXPECT_TRUE(platform::WritePrivateProfileString("Main", "a", "held", Path()));
  platform::IniFile ini(Path());
  EXPECT_EQ(ini.ReadString("Main", "a", ""), "held");
  ini.WriteString("Main", "b", "saved");
  EXPECT_TRUE(ini.Save());
  EXPECT_EQ(platform::GetPrivateProfileString("Main", "a", "", Path()), "held");
  EXPECT_EQ(platform::GetPrivateProfileString("Main", "b", "", Path()), "saved");
}

// Rewrites the file in place (same node) and gives it back the times it had before, as a copy
// that keeps times would.
void RewriteKeepingTimes(const std::string& path, const std::string& bytes) {
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  const timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

void SetModifiedHoursAgo(const std::string& path, int hours) {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  const timespec then{now.tv_sec - hours * 3600, 0};
  const timespec times[2] = {then, then};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

TEST_F(Ini, EveryReadSeesTheFileAsItIsNowWhateverItsSizeAndTimes) {
  const auto lamps = [&] { return platform::GetPrivateProfileString("Main", "nLamps", "none", Path()); };
  EXPECT_EQ(lamps(), "12");
  // Changed at once, to the same size, within the same tick of the file's clock.
  std::string same = kLegacy;
  same.replace(same.find("12"), 2, "34");
  RewriteKeepingTimes(Path(), same);
  EXPECT_EQ(lamps(), "34");
  // A file left alone for long, read, then changed to the same size with its old times put back.
  SetModifiedHoursAgo(Path(), 2);
  EXPECT_EQ(lamps(), "34");
  same.replace(same.find("34"), 2, "56");
  RewriteKeepingTimes(Path(), same);
  EXPECT_EQ(lamps(), "56");
  // Replaced by another file, as an atomic save of another program does; then removed.
  dir.Put("Sys/other.ini", "[Main]\r\nnLamps=7\r\n");
  ASSERT_EQ(std::rename((dir / "Sys/other.ini").c_str(), Path().c_str()), 0);
  EXPECT_EQ(lamps(), "7");
  EXPECT_EQ(platform::GetPrivateProfileInt("main", "NLAMPS", -1, Path()), 7);
  std::remove(Path().c_str());
  EXPECT_EQ(lamps(), "none");
}

TEST_F(Ini, ReadsInACommandSeeWhatChangesOnDiskAndWhatTheCommandWrote) {
  platform::ProfileWriteBatch command;
  EXPECT_EQ(platform::GetPrivateProfileInt("Main", "nLamps", -1, Path()), 12);
  // Another program's save, and a file of the command's own made anew (a library copying its
  // default settings into place).
  dir.Put("Sys/Lighting.ini", "[Main]\r\nnLamps=8\r\n");
  EXPECT_EQ(platform::GetPrivateProfileInt("Main", "nLamps", -1, Path()), 8);
  EXPECT_EQ(platform::GetPrivateProfileString("Main", "k", "none", dir / "Sys/later.ini"), "none");
  EXPECT_TRUE(platform::WriteFileAtomic(dir / "Sys/later.ini", "[Main]\r\nk=v\r\n"));
  EXPECT_EQ(platform::GetPrivateProfileString("Main", "k", "none", dir / "Sys/later.ini"), "v");
  // Its own writes it reads at once, and a file it saves itself.
  EXPECT_TRUE(platform::WritePrivateProfileString("Main", "dHeight", "4", Path()));
  EXPECT_EQ(platform::GetPrivateProfileString("Main", "dHeight", "", Path()), "4");
  platform::IniFile ini(Path());
  ini.WriteString("Main", "nLamps", "10");
  EXPECT_TRUE(ini.Save());
  EXPECT_EQ(platform::GetPrivateProfileInt("Main", "nLamps", -1, Path()), 10);
}

}  // namespace
