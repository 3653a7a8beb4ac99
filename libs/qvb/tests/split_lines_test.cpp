/*
 * Checks how SplitLines cuts a catalogue's text into the lines inside its sections, keeps comments
 * and parameter names apart from them, and tells whether the text is complete.
 */
#include "qvb/split_lines.h"

#include <gtest/gtest.h>

namespace qvb {
namespace {

TEST(SplitLines, SectionsCommentsAndNames) {
  const QvbLines q = SplitLines(
      "/* шапка */\r\n[ID]\r\nBASE_TYPE=A\r\n[END]\r\nмежду\r\n\r\n\r\n[DATA_7]\r\n/* ---\r\n"
      " 0 - Обозначение\r\n 12 - Ширина !мм\r\n*/\r\nTYPES=S\tS\r\n[END]\r\n"
      "[PROPERTIES_7]\r\n/* один */\r\n/* два\r\nстроки */\r\nGROUP \"g\"\r\n[END]\r\n"
      "[SPECIFICATION_5]\r\nLIB_NAME=x\r\n[END]\r\n[SMETA]\r\nLIB_NAME=y\r\n[END]\r\n\r\n");
  ASSERT_TRUE(q.complete);
  // The tab in TYPES has become a blank; comments, empty lines, [END] and the word between two
  // sections leave no line.
  const std::vector<std::string> lines = {"[ID]", "BASE_TYPE=A", "[DATA_7]", "TYPES=S S",
                                          "[PROPERTIES_7]", "GROUP \"g\"", "[SPECIFICATION_5]",
                                          "LIB_NAME=x", "[SMETA]", "LIB_NAME=y"};
  EXPECT_EQ(q.lines, lines);
  // sections runs parallel to lines: entry 3 belongs to the TYPES line and carries the 7 of its
  // header.
  EXPECT_EQ(q.sections[3], (Section{SectionKind::Data, 7}));
  // A specification's number is dropped, so [SPECIFICATION_5] gives 0.
  EXPECT_EQ(q.sections[7], (Section{SectionKind::Specification, 0}));
  EXPECT_EQ(q.sections[9].kind, SectionKind::Skipped);
  EXPECT_EQ(q.Comment({SectionKind::FileHeader, 0}), "/* шапка */");
  EXPECT_EQ(q.Comment({SectionKind::Properties, 7}), "/* два\r\nстроки */");  // the last block
  ASSERT_EQ(q.parameterNames.size(), 2u);
  EXPECT_EQ(q.parameterNames[1].column, 12);
  // The name stops before the "!", so the unit is not part of it.
  EXPECT_EQ(q.parameterNames[1].name, "Ширина");
}

TEST(SplitLines, NothingWithoutAClosingEnd) {
  EXPECT_FALSE(SplitLines("[ID]\r\n[DATA_1]\r\n").complete);
  // Line 20001 is never taken.
  std::string text;
  for (int i = 0; i < 20000; ++i) text += "x\r\n";
  EXPECT_FALSE(SplitLines(text + "[END]\r\n").complete);
  EXPECT_TRUE(SplitLines(text.substr(3) + "[END]\r\n").complete);
  // The 25 characters after the closing line are characters, not bytes (here 48 bytes).
  std::string cyrillic;
  // The line break and 23 letters make 25 characters.
  for (int i = 0; i < 23; ++i) cyrillic += "ж";
  EXPECT_TRUE(SplitLines("[END]\r\n" + cyrillic).complete);
}

}  // namespace
}  // namespace qvb
