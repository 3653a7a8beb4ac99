/*
 * Checks how TConfig loads and saves libs.cfg, using a settings folder private to the fixture. A
 * test writes the file as raw text or through Save, loads it into a TConfig and compares the
 * fields. Whether graphic.lyt exists matters as much as the text: without it Load returns false
 * and leaves the attribute numbers unread, though flags are still handled.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "boltset/core/config.h"
#include "platform/ini.h"
#include "platform/paths.h"
#include "test_support.h"

namespace boltset {
namespace {

class ConfigTest : public testing::ThingTest {
 protected:
  std::string CfgPath() const { return (folder_ / "sys" / "FASTLIBCFG" / "libs.cfg").string(); }
  // Creates the folder first because ofstream does not. Binary mode keeps the \r\n and damaged
  // bytes as given, and the temporary stream closes at the end of the statement, so the text is on
  // disk before Load.
  void WriteCfg(const std::string& text) {
    std::filesystem::create_directories(folder_ / "sys" / "FASTLIBCFG");
    std::ofstream(CfgPath(), std::ios::binary) << text;
  }
  // The host's style library lies in its system folder, the settings folder of the run.
  void MakeStyleLibrary() { std::ofstream(folder_ / "sys" / "graphic.lyt") << "{}"; }
};

TEST_F(ConfigTest, MissingFileGivesDefaultsAndCreatesTheFolder) {
  TConfig c;
  EXPECT_FALSE(c.Load());  // no style library yet
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "sys" / "FASTLIBCFG"));
  EXPECT_EQ(c.usSet, 0);
  EXPECT_EQ(c.flags, SHOW | CREATEPOS);
  EXPECT_EQ(c.IndexStyle, 1);
  EXPECT_EQ(c.IndexStnd, 25);
  EXPECT_EQ(c.IndexPart, 20);
  EXPECT_EQ(platform::ExtractFileName(c.LibName), "graphic.lyt");
  EXPECT_EQ(c.attrNumbers[kAttrBolt], 0.0);  // not read without the style library
}

TEST_F(ConfigTest, SaveWritesFlagsAsTheirBitsAndReadsThemBack) {
  TConfig c;
  // Run for its side effect: it creates the folder that Save writes into.
  c.Load();
  c.flags = CSPC | SHOW | CREATEPOS;
  // Filled by hand, as the Load above found no style library and left the numbers at 0.
  for (int i = 0; i < kAttrCount; ++i) c.attrNumbers[i] = kAttrKeys[i].defaultNumber;
  ASSERT_TRUE(c.Save());
  const platform::IniFile ini(CfgPath());
  // Each flag has its own key holding its bit value, and a clear flag is written as 0 rather than
  // left out. CREATEPOS, 50, spans several bits, so the check after reading back compares the
  // whole mask.
  EXPECT_EQ(ini.ReadString("SpcSetings", "CSPC", ""), "4");
  EXPECT_EQ(ini.ReadString("SpcSetings", "NEWPLACE", ""), "0");
  EXPECT_EQ(ini.ReadString("SpcSetings", "SHOW", ""), "8");
  EXPECT_EQ(ini.ReadString("SpcSetings", "CREATEPOS", ""), "50");
  EXPECT_EQ(ini.ReadString("AttrNumber", "Bolt", ""), "142518653349");
  EXPECT_EQ(ini.Keys("SpcSetings"), (std::vector<std::string>{"CSPC", "NEWPLACE", "SHOW", "CREATEPOS", "usSet",
                                                               "LibName", "IndexStyle", "IndexStnd", "IndexPart"}));
  MakeStyleLibrary();
  TConfig back;
  EXPECT_TRUE(back.Load());
  EXPECT_TRUE(back.Has(CSPC));
  EXPECT_FALSE(back.Has(NEWPLACE));
  EXPECT_EQ(back.flags & CREATEPOS, CREATEPOS);
  EXPECT_EQ(back.attrNumbers[kAttrJoint], 127356611172.0);
}

// With usSet=0 the file's LibName and IndexStyle=7 are ignored and the style stays 1. With usSet=1
// they are taken, and the absent IndexPart becomes 0, not the host default of 20.
TEST_F(ConfigTest, HostStyleLibraryUnlessTheUserChoseOne) {
  MakeStyleLibrary();
  WriteCfg("[SpcSetings]\r\nusSet=0\r\nLibName=C:\\my.lyt\r\nIndexStyle=7\r\n");
  TConfig host;
  EXPECT_TRUE(host.Load());
  EXPECT_EQ(platform::ExtractFileName(host.LibName), "graphic.lyt");
  EXPECT_EQ(host.IndexStyle, 1);
  const std::string mine = (folder_ / "mine.lyt").string();
  std::ofstream(mine) << "{}";
  WriteCfg("[SpcSetings]\r\nusSet=1\r\nLibName=" + mine + "\r\nIndexStyle=7\r\nIndexStnd=3\r\n");
  TConfig user;
  EXPECT_TRUE(user.Load());
  EXPECT_EQ(user.LibName, mine);
  EXPECT_EQ(user.IndexStyle, 7);
  EXPECT_EQ(user.IndexStnd, 3);
  EXPECT_EQ(user.IndexPart, 0);
}

// Letters where numbers belong, or a damaged file, give the defaults and never stop the command.
TEST_F(ConfigTest, BadValuesFallBackToDefaults) {
  MakeStyleLibrary();
  // The second text begins with a zero byte, so it needs an explicit length; a plain literal would
  // give an empty string. In the third, 1e999 is beyond the range of double and must yield the
  // default, not infinity.
  const std::string cases[] = {
      "[SpcSetings]\r\nusSet=abc\r\nCSPC=yes\r\nSHOW=x1\r\n[AttrNumber]\r\nBolt=12ab\r\nShayba=,\r\n",
      std::string("\x00\xff\x1b[[[\r\n=\r\n[AttrNumber\r\nBolt\r\n", 27),
      "[SpcSetings]\r\nusSet=\r\n[AttrNumber]\r\nBolt=1e999\r\n",
  };
  for (const std::string& text : cases) {
    WriteCfg(text);
    TConfig c;
    EXPECT_TRUE(c.Load());
    EXPECT_EQ(c.usSet, 0);
    EXPECT_FALSE(c.Has(CSPC));
    EXPECT_TRUE(c.Has(SHOW));
    EXPECT_EQ(c.attrNumbers[kAttrBolt], 142518653349.0);
    EXPECT_EQ(c.attrNumbers[kAttrWasher], 188553932254.0);
  }
}

TEST_F(ConfigTest, DecimalCommaAndPointBothRead) {
  MakeStyleLibrary();
  WriteCfg("[AttrNumber]\r\nBolt=12,5\r\nGaykaO=7.25\r\n");
  TConfig c;
  ASSERT_TRUE(c.Load());
  EXPECT_EQ(c.attrNumbers[kAttrBolt], 12.5);
  EXPECT_EQ(c.attrNumbers[kAttrNut], 7.25);
}

// A 0 in the file adds nothing and clears nothing: CSPC survives CSPC=0, while SHOW and CREATEPOS,
// which a missing file would switch on, stay off.
TEST_F(ConfigTest, ReadingOnlyAddsFlags) {
  WriteCfg("[SpcSetings]\r\nCSPC=0\r\nSHOW=0\r\nCREATEPOS=0\r\n");
  TConfig c;
  c.flags = CSPC | NEWPLACE;
  c.Load();
  EXPECT_EQ(c.flags, CSPC | NEWPLACE);
}

}  // namespace
}  // namespace boltset
