/*
 * Checks the conversions between numbers and the texts that the plate keeps: formatting, trimming,
 * searching, parsing and rounding. The texts use a point as the decimal sign, although ClipZeros
 * gives a comma.
 */
#include <gtest/gtest.h>

#include "sheetgrid/plate/number_text.h"

namespace sheetgrid {
namespace {

TEST(NumberText, ClipZerosAndTheShownValue) {
  EXPECT_EQ(ClipZeros("   12.500"), "12,5");
  EXPECT_EQ(ClipZeros("12.000"), "12");
  EXPECT_EQ(ClipZeros("100"), "100");
  EXPECT_EQ(FormatValue(FixedText(20, 3, 12.5)), "12.5");
  EXPECT_EQ(FormatValue(FixedText(20, 1, 100)), "100");
  EXPECT_EQ(FormatValue(FixedText(20, 100, 0.1)), "0.1") << "decimals past a double's precision show no noise";
  EXPECT_EQ(FixedText(8, 2, -1.5), "   -1.50");
}

TEST(NumberText, TrimmingKeepsCyrillicAndDropsControlCharacters) {
  EXPECT_EQ(TrimText("\t  Ряд 1 \r\n"), "Ряд 1");
  EXPECT_EQ(TrimLeftText("  \x01"), "");
  EXPECT_EQ(TrimRightText("отв.  "), "отв.");
  // In code page 1251 the code 192 is a Cyrillic capital letter, while 150 is a dash.
  EXPECT_TRUE(IsTextChar(192));
  EXPECT_FALSE(IsTextChar(150));
}

// Positions count from 1, so 0 is free to mean that nothing was found or that the start lies
// outside the text.
TEST(NumberText, PositionsAndReplacements) {
  EXPECT_EQ(PosFrom("1.2.3", '.', 1), 2);
  EXPECT_EQ(PosFrom("1.2.3", '.', 3), 4);
  EXPECT_EQ(PosFrom("1.2.3", '.', 6), 0);
  EXPECT_EQ(PosFrom("1.2.3", '.', 0), 0);
  EXPECT_EQ(ReplaceAll("aaa", "aa", "b"), "ba") << "no overlaps, left to right";
  EXPECT_EQ(ReplaceAll("1,5,7", ",", "."), "1.5.7");
  EXPECT_EQ(ReplaceAll("abc", "x", "y"), "abc");
}

TEST(NumberText, ParsingGivesZeroForAnythingButANumber) {
  bool ok = true;
  // The result 0 alone cannot tell an empty text from a real zero; the flag does.
  EXPECT_EQ(TextToNumberChecked("", ok), 0);
  EXPECT_FALSE(ok);
  EXPECT_EQ(TextToNumberChecked("-1.5e2", ok), -150);
  EXPECT_TRUE(ok);
  EXPECT_EQ(TextToNumber("12,5"), 0) << "the plate's texts use '.'";
  EXPECT_EQ(TextToNumber("3 мм"), 0);
  EXPECT_EQ(TextToInt("186"), 186);
  EXPECT_EQ(NumberText(27.5), "27.5");
  EXPECT_EQ(NumberText(1600), "1600");
  EXPECT_EQ(ShortText5(123.456789), "123.46");
}

// With two decimals 0.125 is judged by 50 and goes up to 0.13, while 0.1249 is judged by 49 and
// stays at 0.12. Negative values round by size, and -0.004 becomes 0 without a minus sign.
TEST(NumberText, RoundToJudgesTheTwoDigitsAfterTheLastDecimal) {
  struct Case {
    double value;
    int decimals;
    const char* text;
  } cases[] = {{0.125, 2, "0.13"},  {-0.125, 2, "-0.13"}, {0.1249, 2, "0.12"}, {12.5, 2, "12.5"},
               {-3, 2, "-3"},       {27.7128, 2, "27.71"}, {1.0005, 3, "1.001"}, {-0.004, 2, "0"},
               {1099.9999, 3, "1100"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(RoundTo(c.value, c.decimals)), c.text) << c.value;
}

}  // namespace
}  // namespace sheetgrid
