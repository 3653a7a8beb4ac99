/*
 * Checks how slopes are written as text and read back as ratio, decimal, percent and per mille,
 * and how halves are rounded. Values are plain ratios throughout, so 0.0125 is 1,25 percent.
 */
#include "symdoc/symbols/slope_text.h"

#include <gtest/gtest.h>

namespace symdoc {
namespace {

TEST(SlopeTextTest, SlopesAreWrittenInEachFormat) {
  struct Case {
    int precision;
    double value;
    int format;
    const char* text;
  } cases[] = {
      {0, 0.005, kSlopeRatio, "1:200"},     {1, 0.005, kSlopeRatio, "1:200,0"}, {0, 0.002, kSlopeRatio, "1:500"},
      {3, 0.002, kSlopeDecimal, "0,002"},   {2, 0.0125, kSlopePercent, "1,25"}, {0, 0.0125, kSlopePerMille, "13"},
      {0, 0, kSlopeRatio, "1:0"},           {0, 0.5, kSlopeDecimal, "1"},       {0, 0.4, kSlopeDecimal, "0"},
      {0, 1e-15, kSlopeRatio, "1:1000000000000000"},  // far past a 32-bit whole number
      {2, 0.1, 7, ""},
  };
  // Precision counts the decimals after the comma. A ratio prints the inverse, 1 / 0.005 = 200,
  // but a zero slope gives 1:0, and format 7 gives an empty text.
  for (const Case& c : cases) EXPECT_EQ(FormatSlope(c.precision, c.value, c.format), c.text) << c.value;
}

TEST(SlopeTextTest, SlopesAreReadBackOrGiveZero) {
  struct Case {
    const char* text;
    int format;
    double value;
  } cases[] = {
      {"1:500", kSlopeRatio, 0.002}, {"2:500", kSlopeRatio, 0},  {"1:2:3", kSlopeRatio, 0},
      {"1:0", kSlopeRatio, 0},       {"1:12,5", kSlopeRatio, 0.08},
      {"0,5", kSlopeDecimal, 0.5},   {"15", kSlopePerMille, 0.015}, {"15", kSlopePercent, 0.15},
      // The dialog's "1:500" taken as a percentage is no number.
      {"1:500", kSlopePercent, 0},   {"abc", kSlopeDecimal, 0},     {"", kSlopeDecimal, 0},
  };
  // Only a leading 1 and a single colon make a ratio: 1:12,5 is 1 / 12.5 = 0.08.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ParseSlope(c.text, c.format), c.value) << c.text << " " << c.format;
  EXPECT_EQ(RoundHalfUp(2.5), 3);
  EXPECT_EQ(RoundHalfUp(2.49), 2);
  // A negative half goes up towards zero.
  EXPECT_EQ(RoundHalfUp(-2.5), -2);
}

}  // namespace
}  // namespace symdoc
