/*
 * Pins the dialogs' text helpers with literal inputs and results: range messages, unit conversion
 * to whole pascals and cubic metres per hour, number parsing that falls back instead of throwing,
 * and heights held in millimetres but shown in metres.
 */
#include "vediruvavor/dialogs/dialog_texts.h"

#include <gtest/gtest.h>

namespace {

using namespace vent::dialogs;

TEST(DialogTexts, TheRangeCheckNamesTheBoundsWhole) {
  std::string message;
  EXPECT_TRUE(CheckRange(0, 100, 100, "Значение выходит за границы диапазона:", message));
  EXPECT_TRUE(message.empty());
  EXPECT_FALSE(CheckRange(0, 100, 100.4, "Значение выходит за границы диапазона:", message));
  EXPECT_EQ(message, "Значение выходит за границы диапазона: 0 ... 100 ");
}

TEST(DialogTexts, ConvertsPressuresAndAirFlowsIntoTheFirstUnit) {
  EXPECT_EQ(ConvertPressure(10, 1, "Па"), "98 Па");
  EXPECT_EQ(ConvertPressure(10, 1), "98");
  EXPECT_EQ(ConvertPressure(10, 0, "Па"), "10");
  // A pressure too small to show gives an empty text, not "0".
  EXPECT_EQ(ConvertPressure(0.05, 0), "");
  EXPECT_EQ(ConvertAirFlow(2, 1, "м3/ч"), "7200 м3/ч");
  // 2 × 3.6 = 7.2, shown without decimals as 7. The unknown unit 9 below gives an empty text.
  EXPECT_EQ(ConvertAirFlow(2, 2), "7");
  EXPECT_EQ(ConvertAirFlow(0, 0), "");
  EXPECT_EQ(ConvertAirFlow(2, 9), "");
}

TEST(DialogTexts, SafeConversionsFallBackInsteadOfFailing) {
  EXPECT_EQ(StrToIntSafe("12a"), 0);
  EXPECT_EQ(StrToIntSafe("abc"), 0);
  EXPECT_EQ(StrToIntSafe(""), 0);
  EXPECT_EQ(StrToIntSafe("-7"), -7);
  EXPECT_EQ(StrToIntSafe("99999999999"), 0);
  EXPECT_EQ(StrToFloatSafe("1.5abc"), 1.5);
  EXPECT_EQ(StrToFloatSafe(""), 0);
  EXPECT_EQ(FloatToStrSafe(0.25), "0.25");
  EXPECT_EQ(IntToStrSafe(-3), "-3");
}

TEST(DialogTexts, HeightsShowInMetresAndReadBackInMillimetres) {
  EXPECT_EQ(FormatThousandths(2500), "2.500");
  EXPECT_EQ(FormatThousandths(-300), "-0.300");
  EXPECT_EQ(FormatThousandths(0), "0.000");
  // A value this large is divided by a thousand twice: 1500000 gives 1500, then 1.5.
  EXPECT_EQ(FormatThousandths(1500000), "1.500");
  EXPECT_EQ(ParseThousandths("2.5"), 2500);
  EXPECT_EQ(ParseThousandths("3000"), 3000);
  // A magnitude below 1000 is read as metres, so 999 becomes 999000, while 3000 and -1000 count as
  // millimetres already.
  EXPECT_EQ(ParseThousandths("999"), 999000);
  EXPECT_EQ(ParseThousandths("-999"), -999000);
  EXPECT_EQ(ParseThousandths("-1000"), -1000);
  EXPECT_EQ(ParseThousandths(""), 0);
}

}  // namespace
