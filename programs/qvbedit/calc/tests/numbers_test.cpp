#include "qvbcalc/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "qvbcalc/failure.h"

namespace qvbcalc {
namespace {

TEST(Numbers, ReadsTheLeadingNumberAndNeverFails) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"12.5abc", 12.5}, {"  -3", -3},     {"- 5", -5},     {"1 .5", 1.5},  {"1e3", 1000},
      {"1E+2x", 100},    {"2e", 2},        {"2e-", 2},      {".5", 0.5},    {"1.2.3", 1.2},
      {"abc", 0},        {"", 0},          {"+", 0},        {"12,7", 12},   {"0x10", 0},
      {"inf", 0},        {"1e999", DBL_MAX}, {"-1e999", -DBL_MAX},
  };
  for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
}

TEST(Numbers, WritesFifteenDigitsAndTheExponentFormOfItsOwn) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0, "0"},
      {-0.0, "0"},
      {3, "3"},
      {-4, "-4"},
      {3.5, "3.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {123456789012345, "123456789012345"},
      {1e15, "1E+15"},
      {1234567890123456789.0, "1.23456789012346E+18"},
      {1e20, "1E+20"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-1.5e-7, "-1.5E-07"},
      {1e-100, "1E-100"},
      {DBL_MAX, "1.79769313486232E+308"},
  };
  for (const auto& c : cases) EXPECT_EQ(WriteNumber(c.value), c.text) << c.value;
  EXPECT_THROW(WriteNumber(1.0 / 0.0), CalcFailure);
  EXPECT_THROW(WriteNumber(std::nan("")), CalcFailure);
}

TEST(Numbers, TypesAndFormats) {
  EXPECT_EQ(TypeOfText(""), "");
  EXPECT_EQ(TypeOfText("12"), "1");
  EXPECT_EQ(TypeOfText("1.2.3"), "2");
  EXPECT_EQ(TypeOfText("-5"), "300");
  EXPECT_EQ(TypeOfText("1e5"), "300");

  EXPECT_EQ(FormatByType("3.5", "1"), "3");
  EXPECT_EQ(FormatByType("-3.5", "1"), "-4");
  EXPECT_EQ(FormatByType("abc", "1"), "0");
  EXPECT_EQ(FormatByType("3", "2"), "3.0");
  EXPECT_EQ(FormatByType("3.50", "2"), "3.50");  // a point: the value itself
  EXPECT_EQ(FormatByType("x", "300"), "x");
  EXPECT_EQ(FormatByType("x", ""), "x");
}

TEST(Numbers, StrictConversionAndIntegerWidths) {
  EXPECT_EQ(StrictNumber(" 2.5 "), 2.5);
  EXPECT_THROW(StrictNumber("2x"), CalcFailure);
  EXPECT_THROW(StrictNumber(""), CalcFailure);
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundToWidth(32767.4, 16), 32767);
  EXPECT_THROW(RoundToWidth(32767.5, 16), CalcFailure);  // rounds to 32768
  EXPECT_THROW(RoundToWidth(3e9, 32), CalcFailure);
  EXPECT_EQ(FloorToInt(-0.5), -1);
}

}  // namespace
}  // namespace qvbcalc
