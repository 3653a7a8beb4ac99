/*
 * Pins down number-to-text and text-to-number conversion with tables of inputs and exact expected
 * strings or values. The formatting tests go through Format for one real and Sprintf for mixed
 * arguments, followed by the shorter helpers and the Delphi-style form. The parsing tests contrast
 * strict functions, which refuse a text as a whole and leave the output alone, with leading-number
 * ones, which take what they can. The rounding tests come last and differ from the formatting ones
 * in how they judge a tie.
 */
#include "platform/numtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>

namespace {

using platform::Format;

// A row shared by the printf-style table and the FloatToStr table; the latter has no format and
// leaves that field null.
struct FormatCase {
  const char* format;
  double value;
  const char* expected;
};

// Ties go away from zero, judged on the exact stored binary value: 0.125 is a true tie and gives
// 0.13, and 2.5 with no decimals gives 3, where glibc's printf would round to the even 2. The row
// with 0.49999999999999994 catches rounding done by adding 0.5, because that sum is already 1 in
// double arithmetic. An integer conversion given a real truncates toward zero, so -3.99 prints as
// -3.
TEST(NumText, FormatsRealsLikePrintf) {
  const FormatCase cases[] = {
      {"%g", 0.0, "0"},
      {"%g", -0.0, "-0"},
      {"%g", 1.0, "1"},
      {"%g", 0.1, "0.1"},
      {"%g", 100000.0, "100000"},
      {"%g", 1000000.0, "1e+06"},
      {"%g", 1234567.0, "1.23457e+06"},
      {"%g", 1e-4, "0.0001"},
      {"%g", 1e-5, "1e-05"},
      {"%g", 1e20, "1e+20"},
      {"%g", 1e100, "1e+100"},
      {"%g", -2.5, "-2.5"},
      {"%g", 123.456, "123.456"},
      {"%g", 0.30000000000000004, "0.3"},
      {"%g", 999999.5, "1e+06"},
      {"%.2g", 0.0456, "0.046"},
      {"%#g", 1.0, "1.00000"},
      {"%G", 1e-10, "1E-10"},
      {"%f", 1.5, "1.500000"},
      {"%f", 1e20, "100000000000000000000.000000"},
      {"%f", -0.0, "-0.000000"},
      {"%.0f", 0.5, "1"},
      {"%.0f", 1.5, "2"},
      {"%.0f", 2.5, "3"},
      {"%.0f", -2.5, "-3"},
      {"%.0f", 0.49999999999999994, "0"},
      {"%.0f", -0.4, "-0"},
      {"%.2f", 0.125, "0.13"},
      {"%.2f", 2.675, "2.67"},  // stored just below 2.675
      {"%.2f", 1.005, "1.00"},  // stored just below 1.005
      {"%.2f", 0.006, "0.01"},
      {"%.2f", 0.004, "0.00"},
      {"%.2f", 9.995, "9.99"},
      {"%.2f", 99.999, "100.00"},
      {"%.3f", 1e-5, "0.000"},
      {"%0.1f", 12.25, "12.3"},
      {"%1.0f", 7.0, "7"},
      {"%4.1f", 2.25, " 2.3"},
      {"%-6.1f|", 2.0, "2.0   |"},
      {"%06.2f", -1.5, "-01.50"},
      {"%+.3f", 1.0, "+1.000"},
      {"% .2f", 1.0, " 1.00"},
      {"%#.0f", 3.0, "3."},
      {"%e", 12345.678, "1.234568e+04"},
      {"%E", 0.0, "0.000000E+00"},
      {"%.2e", 9.999, "1.00e+01"},
      {"%.0e", 5e-300, "5e-300"},
      {" %.0f%%Emax", 33.3, " 33%Emax"},
      {"%.2lf", 1.0, "1.00"},
      {"%.0f", 1152921504606846976.0, "1152921504606846976"},  // 2^60, every digit exact
      {"%.0f", 9007199254740993.0, "9007199254740992"},
      {"%.1f", std::numeric_limits<double>::denorm_min(), "0.0"},
      {"%d", 3.99, "3"},
      {"%d", -3.99, "-3"},
      {"no conversion", 1.0, "no conversion"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(Format(c.format, c.value), c.expected) << c.format << " of " << c.value;
  }
}

TEST(NumText, FormatsInfinityAndNan) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(Format("%f", inf), "inf");
  EXPECT_EQ(Format("%g", -inf), "-inf");
  // The zero flag is ignored for infinity: width 8 is filled with five spaces before the three
  // letters, not with zeros.
  EXPECT_EQ(Format("%08.2f", inf), "     inf");
  EXPECT_EQ(Format("%G", std::nan("")), "NAN");
}

TEST(NumText, FormatsSeveralArguments) {
  EXPECT_EQ(platform::Sprintf("%d  %d   %.0f  %.2f %s", 1, -2, 3.5, 4.0, "x"), "1  -2   4  4.00 x");
  EXPECT_EQ(platform::Sprintf("%s%i%s", "L = ", 120, " мм"), "L = 120 мм");
  EXPECT_EQ(platform::Sprintf("%5d|%-5d|%05d|%.3d", 42, 42, -42, 7), "   42|42   |-0042|007");
  EXPECT_EQ(platform::Sprintf("%x %X %#x %o %#o", 255, 255, 255, 8, 8), "ff FF 0xff 10 010");
  // Each star takes its number from the arguments ahead of the value: width 8, then precision 2,
  // so 3.14 gets four spaces in front.
  EXPECT_EQ(platform::Sprintf("%*.*f", 8, 2, 3.14159), "    3.14");
  EXPECT_EQ(platform::Sprintf("%c%c", 'A', 0xC0), "AА");  // 0xC0 is Cyrillic А in Windows-1251
  EXPECT_EQ(platform::Sprintf("%ld %lld %I64d", 7L, 1LL << 40, 1LL << 40), "7 1099511627776 1099511627776");
  // Windows int is 32 bits: %u of -1 and %d of 2^32 + 5 as a 32-bit C run-time prints them.
  EXPECT_EQ(platform::Sprintf("%u %d", -1, (1LL << 32) + 5), "4294967295 5");
  // Zero printed with precision zero yields no digits at all, as in C.
  EXPECT_EQ(platform::Sprintf("%.0d|", 0), "|");
}

TEST(NumText, TextWidthCountsCharactersNotBytes) {
  // Three Cyrillic letters take six bytes in UTF-8, so a width counted in bytes would add no
  // padding here; counted in characters it adds three spaces.
  EXPECT_EQ(platform::Sprintf("[%6s]", "Вид"), "[   Вид]");
  EXPECT_EQ(platform::Sprintf("[%-5s]", "Ё"), "[Ё    ]");
  // Precision also counts characters: two letters, four bytes, are kept, and no letter is cut in
  // the middle.
  EXPECT_EQ(platform::Sprintf("[%.2s]", "Разрез"), "[Ра]");
  EXPECT_EQ(platform::Sprintf("%s %.1Lf %.1f", std::string("abc"), 1.25L, 0.25f), "abc 1.3 0.3");
  EXPECT_EQ(platform::Sprintf("%s", static_cast<const char*>(nullptr)), "(null)");
}

TEST(NumText, MalformedFormatsAreSafe) {
  // Missing arguments write nothing; %n never writes through anything; a lone % stays.
  EXPECT_EQ(platform::Sprintf("a %d b %s c"), "a  b  c");
  // The %n takes no argument, so 5 is still there for the %d that follows.
  EXPECT_EQ(platform::Sprintf("%n%d", 5), "%n5");
  EXPECT_EQ(platform::Sprintf("100%"), "100%");
  EXPECT_EQ(platform::Sprintf("%q"), "%q");
  EXPECT_EQ(platform::FormatList(nullptr, {}), "");
  // An absurd width is held to a sane size instead of allocating gigabytes.
  EXPECT_LE(platform::Sprintf("%999999999d", 1).size(), 4096u);
}

TEST(NumText, GeneralFormKeepingThePoint) {
  const std::pair<double, const char*> cases[] = {
      {120, "120."},          {250, "250."},        {0.5, "0.5"},           {0.05, "5.e-002"},
      {12.5, "12.5"},         {0, "0."},            {0.1, "0.1"},           {999999.4, "999999."},
      {1234567, "1.23457e+006"}, {-3, "-3."},       {1.0 / 3.0, "0.333333"}, {0.099999999, "0.1"},
      {1e-300, "1.e-300"},    {100000, "100000."},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(platform::FormatGKeepPoint(value), text) << value;
}

TEST(NumText, ShortHelpers) {
  EXPECT_EQ(platform::FormatInt(-42), "-42");
  // The magnitude of the smallest long long does not fit the type, so negating it first and then
  // printing digits would overflow.
  EXPECT_EQ(platform::FormatInt(std::numeric_limits<long long>::min()), "-9223372036854775808");
  EXPECT_EQ(platform::FormatG(0.5), "0.5");
  // The second argument counts significant digits, not decimals; the next line shows that it does
  // not pad 2.5 to five digits.
  EXPECT_EQ(platform::FormatG(1.0 / 3.0, 13), "0.3333333333333");
  EXPECT_EQ(platform::FormatG(2.5, 5), "2.5");
  EXPECT_EQ(platform::FormatFixed(2.5, 0), "3");
  EXPECT_EQ(platform::WithComma(platform::FormatFixed(18.5, 2)), "18,50");
}

// Fifteen significant digits, with no plus sign or leading zeros in the exponent and no sign on a
// negative zero. Fixed form reaches from 0.0001 up to fifteen integer digits; 1e15 and 1e-5 use
// the exponent. 9999999999999999 has sixteen digits, so it rounds up to 1E16.
TEST(NumText, FloatToStrLikeDelphi) {
  const FormatCase cases[] = {
      {nullptr, 0.0, "0"},
      {nullptr, -0.0, "0"},
      {nullptr, 1.0, "1"},
      {nullptr, 0.1, "0.1"},
      {nullptr, 0.1 + 0.2, "0.3"},
      {nullptr, 1.0 / 3.0, "0.333333333333333"},
      {nullptr, 2.0 / 3.0, "0.666666666666667"},
      {nullptr, -12.5, "-12.5"},
      {nullptr, 1e-4, "0.0001"},
      {nullptr, 1e-5, "1E-5"},
      {nullptr, 1.5e-7, "1.5E-7"},
      {nullptr, 123456789012345.0, "123456789012345"},
      {nullptr, 999999999999999.0, "999999999999999"},
      {nullptr, 1e15, "1E15"},
      {nullptr, 1e20, "1E20"},
      {nullptr, 1234567890123456789.0, "1.23456789012346E18"},
      {nullptr, 9999999999999999.0, "1E16"},
  };
  for (const FormatCase& c : cases) {
    EXPECT_EQ(platform::FloatToStr(c.value), c.expected) << c.value;
  }
  EXPECT_EQ(platform::FloatToStr(2.25, ','), "2,25");
  EXPECT_EQ(platform::FloatToStr(std::numeric_limits<double>::infinity()), "INF");
}

TEST(NumText, ParsesStrictNumbers) {
  struct Case {
    const char* text;
    bool comma;
    bool ok;
    double value;
  };
  const Case cases[] = {
      {"1.5", false, true, 1.5},
      {"  -2.25\t", false, true, -2.25},
      {"+3", false, true, 3},
      {".5", false, true, 0.5},
      {"5.", false, true, 5},
      {"1e3", false, true, 1000},
      {"1.5E-2", false, true, 0.015},
      {"-0", false, true, -0.0},
      {"1e-400", false, true, 0},
      {"0.1000000000000000055511151231257827", false, true, 0.1},
      {"1,5", false, false, 0},
      {"1,5", true, true, 1.5},
      {"1.5", true, true, 1.5},
      {"1,5.5", true, false, 0},
      {"", false, false, 0},
      {"   ", false, false, 0},
      {".", false, false, 0},
      {"-", false, false, 0},
      {"1e", false, false, 0},
      {"1e+", false, false, 0},
      {"12abc", false, false, 0},
      {"1 2", false, false, 0},
      {"0x10", false, false, 0},
      {"inf", false, false, 0},
      {"nan", false, false, 0},
      {"1e400", false, false, 0},
      {"--1", false, false, 0},
  };
  for (const Case& c : cases) {
    // The starting value 42 shows whether a refused text touches the output: it must still be 42
    // afterwards.
    double v = 42;
    EXPECT_EQ(platform::ParseDouble(c.text, v, c.comma), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(v, c.ok ? c.value : 42.0) << '"' << c.text << '"';
  }
  // Too many digits for a double: the magnitude decides, never a silent 0.
  const std::string digits(400, '7');
  // The digit count alone must not decide. Four hundred sevens are about 7.8e399 and overflow, yet
  // the same digits behind "0.000" with e-300 give about 7.8e-304, which a double holds.
  const struct {
    std::string text;
    bool ok;
  } longCases[] = {
      {digits, false},
      {"-" + digits, false},
      {digits + ".5", false},
      {"0." + std::string(400, '0') + "7", true},  // underflow reads as 0, as strtod's
      {"0.000" + digits + "e-300", true},
      {digits + "e-500", true},  // 7.7e-101
  };
  for (const auto& c : longCases) {
    double v = 42;
    EXPECT_EQ(platform::ParseDouble(c.text, v), c.ok) << c.text.substr(0, 12);
    if (!c.ok) {
      EXPECT_EQ(v, 42.0);
    }
  }
  // A negative zero compares equal to zero, so the table above cannot tell them apart; only the
  // sign bit can.
  double negZero = 1;
  ASSERT_TRUE(platform::ParseDouble("-0.0", negZero));
  EXPECT_TRUE(std::signbit(negZero));
}

TEST(NumText, ParsesLeadingNumbersLikeAtof) {
  double v = 7;
  // The result is the number of characters consumed, leading blanks included: two spaces and "1.5"
  // make 5.
  EXPECT_EQ(platform::ParseLeadingDouble("  1.5abc", v), 5u);
  EXPECT_EQ(v, 1.5);
  EXPECT_EQ(platform::ParseLeadingDouble("abc", v), 0u);
  // With no number to read the output is set to 0, unlike ParseDouble, which leaves it as it was.
  EXPECT_EQ(v, 0);
  EXPECT_EQ(platform::ParseLeadingDouble("", v), 0u);
  EXPECT_EQ(platform::ParseLeadingDouble("2e5x", v), 3u);
  EXPECT_EQ(v, 2e5);
  EXPECT_EQ(platform::ParseLeadingDouble("2ex", v), 1u);  // "e" without digits is not an exponent
  EXPECT_EQ(v, 2);
  // Without the comma option reading stops at the comma, after one character; with it the whole
  // "3,25" is taken.
  EXPECT_EQ(platform::ParseLeadingDouble("3,25", v), 1u);
  EXPECT_EQ(platform::ParseLeadingDouble("3,25", v, true), 4u);
  EXPECT_EQ(v, 3.25);
  // Overflow gives a signed infinity here and still consumes the whole number, whereas ParseDouble
  // refuses such a text.
  EXPECT_EQ(platform::ParseLeadingDouble("-1e999", v), 6u);
  EXPECT_TRUE(std::isinf(v) && v < 0);
}

TEST(NumText, ParsesIntegers) {
  int i = 9;
  EXPECT_TRUE(platform::ParseInt(" -17 ", i));
  EXPECT_EQ(i, -17);
  EXPECT_TRUE(platform::ParseInt("+2147483647", i));
  EXPECT_EQ(i, 2147483647);
  EXPECT_TRUE(platform::ParseInt("-2147483648", i));
  // Written as a subtraction because 2147483648 does not fit an int, so the minimum has no plain
  // int literal.
  EXPECT_EQ(i, -2147483647 - 1);
  for (const char* bad : {"2147483648", "1.0", "", "+", "+-1", "12a", "0x1", "1 2"}) {
    // Set again for each text, so that a write by one failed call cannot hide behind the next.
    i = 9;
    EXPECT_FALSE(platform::ParseInt(bad, i)) << bad;
    EXPECT_EQ(i, 9);
  }
  long long big = 0;
  EXPECT_TRUE(platform::ParseInt("9223372036854775807", big));
  EXPECT_EQ(big, 9223372036854775807LL);

  EXPECT_EQ(platform::ParseLeadingInt("  42mm"), 42);
  EXPECT_EQ(platform::ParseLeadingInt("-7"), -7);
  EXPECT_EQ(platform::ParseLeadingInt("x"), 0);
  // Out-of-range numbers are held at the nearest int limit here, while ParseInt fails on them.
  EXPECT_EQ(platform::ParseLeadingInt("99999999999999"), 2147483647);
  EXPECT_EQ(platform::ParseLeadingInt("-99999999999999"), -2147483647 - 1);
}

// Judges ties by the decimal value a person would read, not by the stored binary one: 2.675 to two
// decimals gives 2.68, though Format prints 2.67 for it. Negative decimals round to the left of
// the point, so 1235 at -1 becomes 1240.
TEST(NumText, RoundsHalfAwayFromZero) {
  struct Case {
    double value;
    int decimals;
    double expected;
  };
  const Case cases[] = {
      {2.5, 0, 3},         {-2.5, 0, -3},      {0.5, 0, 1},        {1.49, 0, 1},
      {2.675, 2, 2.68},    {1.005, 2, 1.01},   {-1.005, 2, -1.01}, {0.125, 2, 0.13},
      {1234.5, -1, 1230},  {1235, -1, 1240},   {0.0005, 3, 0.001}, {0.00049, 3, 0},
      {0.1 + 0.2, 2, 0.3}, {1e20, 2, 1e20},    {9.995, 2, 10},     {123.456, 5, 123.456},
  };
  for (const Case& c : cases) {
    // The comparison is exact, so the result must be the very double that the expected literal
    // stands for, with no leftover error in the last bits.
    EXPECT_EQ(platform::RoundHalfAway(c.value, c.decimals), c.expected) << c.value << " to " << c.decimals;
  }
  // A negative value that rounds away to nothing comes back as plain zero, without the sign.
  EXPECT_FALSE(std::signbit(platform::RoundHalfAway(-0.001, 2)));
  EXPECT_TRUE(std::isnan(platform::RoundHalfAway(std::nan(""), 2)));

  EXPECT_EQ(platform::RoundToInt(2.5), 3);
  EXPECT_EQ(platform::RoundToInt(-2.5), -3);
  EXPECT_EQ(platform::RoundToInt(2.4999999999999996), 2);
  // Values beyond int are held at its limit and NaN becomes 0; the 64-bit variant below carries on
  // past that limit.
  EXPECT_EQ(platform::RoundToInt(1e12), 2147483647);
  EXPECT_EQ(platform::RoundToInt(std::nan("")), 0);
  EXPECT_EQ(platform::RoundToInt64(1e12 + 0.5), 1000000000001LL);
}

}  // namespace
