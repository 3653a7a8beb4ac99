/*
 * Checks two file formats by their bytes and by round trip: the settings that CCfgVentBD writes
 * with Bytes and reads with Parse, and the project texts that SaveProject writes and LoadProject
 * reads. The damage tests alter good bytes at computed offsets, so they rest on the layout the
 * first test adds up. Element types count from 1 in the calls but from 0 in fixedFlags.
 */
#include <gtest/gtest.h>

#include "vediruvavor_editor/data/program_config.h"
#include "vediruvavor_editor/data/project_file.h"
#include "scratch_folder.h"

namespace vedit {
namespace {

std::vector<std::uint8_t> Tail(const std::vector<std::uint8_t>& bytes, std::size_t n) {
  return {bytes.end() - static_cast<std::ptrdiff_t>(n), bytes.end()};
}

TEST(ProgramConfig, AFreshFileEndsWithThirtyZeroCountsAndTheEndMark) {
  const std::vector<std::uint8_t> bytes = CCfgVentBD().Bytes();
  // 149 bytes in all: the version, one byte, three empty texts of a length each, the filter, the
  // number of lists, and thirty empty lists before the mark.
  ASSERT_EQ(bytes.size(), 4u + 1 + 3 * 4 + 4 + 4 + 30 * 4 + 4);
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "1.02");
  std::vector<std::uint8_t> tail(30 * 4, 0);
  for (int i = 0; i < 4; ++i) tail.push_back(0xFF);
  EXPECT_EQ(Tail(bytes, tail.size()), tail);
}

TEST(ProgramConfig, RoundTripsTextsAndFlags) {
  CCfgVentBD c;
  c.maximized = 1;
  c.databaseFolder = "/db/Вент";
  c.picture = {"/p/a.jpg", "/p", 2};
  // The first flag is appended, the list is then padded to four with false, and column 2 is set in
  // place.
  c.SetFieldFixed(3, 0, true);
  c.EnsureFixedFlags(3, 4);
  c.SetFieldFixed(3, 2, true);
  CCfgVentBD back;
  back.Parse(c.Bytes());
  EXPECT_EQ(back.maximized, 1);
  EXPECT_EQ(back.databaseFolder, "/db/Вент");
  EXPECT_EQ(back.picture.file, "/p/a.jpg");
  EXPECT_EQ(back.picture.filter, 2);
  EXPECT_EQ(back.fixedFlags[2], (std::vector<bool>{true, false, true, false}));
}

TEST(ProgramConfig, FlagsBeyondTheListReadUnfixedAndAppend) {
  CCfgVentBD c;
  EXPECT_FALSE(c.IsFieldFixed(5, 7));
  c.SetFieldFixed(5, 7, true);  // appended at the end, whatever column was asked
  EXPECT_TRUE(c.IsFieldFixed(5, 0));
  EXPECT_FALSE(c.IsFieldFixed(31, 0));
  c.SetFieldFixed(31, 0, true);
}

TEST(ProgramConfig, DamagedFilesKeepWhatCannotBeRead) {
  CCfgVentBD good;
  good.databaseFolder = "/db";
  good.SetFieldFixed(1, 0, true);
  // With "/db" the number of lists sits at bytes 24 to 27, so a cut at 30 falls inside the first
  // list's own count.
  std::vector<std::uint8_t> bytes = good.Bytes();
  // Cut inside the flag lists: the folder is read, the lists stay as they were.
  std::vector<std::uint8_t> cut(bytes.begin(), bytes.begin() + 30);
  CCfgVentBD a;
  a.Parse(cut);
  EXPECT_EQ(a.databaseFolder, "/db");
  EXPECT_TRUE(a.fixedFlags[0].empty());
  // A length past 254 stops the reading: the defaults stay.
  std::vector<std::uint8_t> huge = bytes;
  // The first length stands at byte 5, low byte first, so these two make it 511.
  huge[5] = 0xFF;
  huge[6] = 0x01;
  CCfgVentBD b;
  b.Parse(huge);
  EXPECT_TRUE(b.databaseFolder.empty());
  // More than thirty lists: the lists are not read.
  std::vector<std::uint8_t> many = bytes;
  const std::size_t countAt = 4 + 1 + (4 + 3) + 4 + 4 + 4;  // past the texts and the filter
  many[countAt] = 31;
  CCfgVentBD d;
  d.Parse(many);
  EXPECT_EQ(d.databaseFolder, "/db");
  EXPECT_TRUE(d.fixedFlags[0].empty());
}

TEST(ProjectFile, LabelsAreTwentyTwoCharactersAndValuesFollow) {
  CInform inform;
  inform.texts[0] = "Завод";
  inform.texts[6] = std::string(100, 'w');
  // 20 characters (not bytes) and two spaces make 22; the hundred w's are cut to 79.
  const std::string text = ProjectFileText(inform, [](int i) { return i == 0 ? "Название предприятия" : "WWW"; });
  EXPECT_EQ(text.substr(0, text.find("\r\n")), "Название предприятия  Завод");
  EXPECT_NE(text.find("WWW                   " + std::string(79, 'w') + "\r\n"), std::string::npos);
}

TEST(ProjectFile, ShortLinesReadEmptyAndAnEighthLineIsIgnored) {
  testing::ScratchFolder dir;
  // Line by line: too short, a label with no value, a label with one, four empty lines, then the
  // eighth.
  dir.Write("p.pbd", "short\r\n" + std::string(22, 'x') + "\r\n" + std::string(22, 'x') + "value\r\n\r\n\r\n\r\n\r\n" +
                         std::string(22, 'x') + "eighth\r\n");
  CInform inform;
  // An old text must give way to the empty fifth line.
  inform.texts[4] = "old";
  LoadProject(dir.Path("p"), inform);
  EXPECT_EQ(inform.texts[0], "");
  EXPECT_EQ(inform.texts[1], "");
  EXPECT_EQ(inform.texts[2], "value");
  EXPECT_EQ(inform.texts[4], "");
  CInform back;
  ASSERT_TRUE(SaveProject(dir.Path("q"), inform, [](int) { return std::string("L"); }));
  LoadProject(dir.Path("q"), back);
  EXPECT_EQ(back.texts, inform.texts);
}

}  // namespace
}  // namespace vedit
