/*
 * Checks the file name, project file, picture name, materials and list column helpers with texts
 * built in memory. The expected values pin limits the readers depend on: the 22 skipped
 * characters, the 254-byte line, the seven project lines and the record sizes.
 */
#include <gtest/gtest.h>

#include "vediruvavor/dbfiles/database_files.h"
#include "vediruvavor/dbfiles/list_columns.h"
#include "vediruvavor/dbfiles/materials_file.h"

namespace vent::files {
namespace {

TEST(ListFiles, TypesTakeTwoDigitExtensions) {
  EXPECT_EQ(ListFileExtension(9), ".l09");
  EXPECT_EQ(ListFileExtension(10), ".l10");
  EXPECT_EQ(ListFilePath("/db/Sample", 1), "/db/Sample.l01");
  // Types outside 1 to 30 give an empty text here, while ListTableOf throws for them.
  EXPECT_EQ(ListFileExtension(0), "");
  EXPECT_EQ(ListFilePath("/db/Sample", 31), "");
}

TEST(ProjectFile, ValuesStartAtCharacterTwentyThree) {
  const std::string name = "ООО \"Образец\"";
  // The 22 blanks fill characters 1 to 22, so the name starts at character 23.
  EXPECT_EQ(ProjectValue(std::string(22, ' ') + name), name);
  EXPECT_EQ(ProjectValue("short line"), "");
  EXPECT_EQ(ProjectValue(std::string(22, ' ')), "");
  EXPECT_EQ(MakerName("x\r\n"), " ");
  EXPECT_EQ(MakerName(""), " ");
  std::string text;
  for (int i = 1; i <= 9; ++i) text += std::string(22, '.') + "v" + std::to_string(i) + "\r\n";
  const auto values = ProjectValues(text);
  ASSERT_EQ(values.size(), 7u);  // lines after the seventh are ignored
  EXPECT_EQ(values[0], "v1");
  EXPECT_EQ(values[6], "v7");
  EXPECT_EQ(MakerName(text), "v1");
  // Lines are read up to 254 bytes.
  EXPECT_EQ(ProjectValues(std::string(300, 'a'))[0].size(), 254u - 22u);
}

TEST(PictureNames, BlanksNameNoPictureAndOnlyPlainNamesAreSearched) {
  for (const char* empty : {"", " ", "   ", "     "}) EXPECT_TRUE(IsEmptyPictureName(empty)) << '"' << empty << '"';
  // Six blanks are one more than the longest run that still counts as no picture.
  EXPECT_FALSE(IsEmptyPictureName("      "));
  EXPECT_TRUE(IsPlainPictureName("fan 4.jpg"));
  for (const char* bad : {"c:fan.jpg", "C:\\x\\fan.jpg", "\\fan.jpg", "/etc/passwd", "..", "../fan.jpg", "sub\\fan.jpg", "   "})
    EXPECT_FALSE(IsPlainPictureName(bad)) << bad;
}

TEST(VentMaterialsFile, EntriesStartAtSeparatorsAndTheTopOfTheFile) {
  // No separator stands above the first entry; its "1" is kept because it reads as a positive
  // number. The last entry ends its lines with a bare line feed, so both line ends are covered.
  const std::string text =
      "1\r\nСталь\r\n0\r\n1\r\n7.85\r\n0.5\r\n0.7\r\n"
      "//:------------\r\n2\r\nАлюминий\r\n0\r\n1\r\n2.7\r\n"
      "//:------------\n101\nКорпус\n0\n1\n7.85\n1.0\n";
  const auto entries = SplitMaterials(text);
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].Number(), 1);
  EXPECT_EQ(entries[0].Name(), "Сталь");
  EXPECT_EQ(entries[0].Value(5), 7.85);
  EXPECT_EQ(entries[0].Thicknesses(), (std::vector<double>{0.5, 0.7}));
  EXPECT_TRUE(entries[1].Thicknesses().empty());
  EXPECT_EQ(entries[2].Number(), 101);
  EXPECT_EQ(entries[1].Line(9), "");
}

TEST(VentMaterialsFile, AFirstLineOfTextIsASeparatorAndLongLinesAreCut) {
  const std::string text = "// materials\n3\nМедь\n0\n1\n8.9\n" + std::string(400, '1') + "\n";
  const auto entries = SplitMaterials(text);
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].Number(), 3);
  EXPECT_EQ(entries[0].Line(6).size(), kMaterialLineBytes);
}

TEST(ListColumns, EveryTypeHasItsColumnCountAndItsReaderAPackedRecord) {
  const int counts[] = {8, 9, 10, 10, 9, 7, 8, 10, 10, 17, 7, 7, 9, 8, 43, 7, 6, 11, 10, 11,
                        21, 25, 23, 24, 20, 26, 22, 23, 16, 15};
  for (int type = 1; type <= kListTypeCount; ++type) {
    const ListTable& t = ListTableOf(type);
    EXPECT_EQ(t.type, type);
    EXPECT_EQ(static_cast<int>(t.columns.size()), counts[type - 1]) << type;
  }
  EXPECT_THROW(ListTableOf(31), std::out_of_range);
  // The record sizes the readers' packed structs rely on.
  EXPECT_EQ(RecordSize(ListTableOf(1)), 58u);
  EXPECT_EQ(RecordSize(ListTableOf(4)), 74u);
  EXPECT_EQ(RecordSize(ListTableOf(5)), 66u);
  EXPECT_EQ(RecordSize(ListTableOf(6)), 50u);
  EXPECT_EQ(RecordSize(ListTableOf(9)), 58u);
  EXPECT_EQ(RecordSize(ListTableOf(17)), 77u);
  EXPECT_EQ(RecordSize(ListTableOf(16)), 120u);
  EXPECT_STREQ(ListTableOf(1).statement, "2 3 4 5 6 7 8 ");
  EXPECT_STREQ(ListTableOf(11).statement, "");
  // Offset 56 is the width of the first three read fields together, as n counts from 0.
  EXPECT_EQ(FieldOffset(ListTableOf(17), 3), 56u);
}

}  // namespace
}  // namespace vent::files
