#include "symdoc/base/shared_functions.h"

#include <gtest/gtest.h>

#include <numbers>

namespace symdoc {
namespace {

TEST(SharedFunctionsTest, NumberAndScaleTexts) {
  struct Ratio {
    const char* text;
    double value;
  } ratios[] = {{"1:100", 0.01}, {" 2 : 1 ", 2}, {":5", 0}, {"1:0", 0}, {"100", 0}};
  for (const Ratio& r : ratios) EXPECT_DOUBLE_EQ(ParseScaleRatio(r.text), r.value) << r.text;

  EXPECT_EQ(FormatNumber(3.0), "3");
  EXPECT_EQ(FormatNumber(2.5), "2.5");
  EXPECT_EQ(FormatNumber(1.0 / 3), "0.333333");

  std::string text = ".12.3a4";
  CleanNumberText(text);
  EXPECT_EQ(text, "12.34");
  text.clear();
  CleanNumberText(text);
  EXPECT_EQ(text, "");
  EXPECT_TRUE(IsNumberText("1.5"));
  EXPECT_FALSE(IsNumberText(".5"));
  EXPECT_FALSE(IsNumberText("1.2.3"));
  EXPECT_FALSE(IsNumberText(""));
}

TEST(SharedFunctionsTest, ALeadingIntegerPastTheRangeStaysAtItsEnd) {
  constexpr std::int32_t kTop = 2147483647, kBottom = -2147483647 - 1;
  struct Case {
    const char* text;
    std::int32_t value;
  } cases[] = {{"4294967298", kTop},  {"3000000000", kTop},    {"4294967299 sheets", kTop},
               {"-4294967297", kBottom}, {"2147483647", kTop}, {"-2147483648", kBottom},
               {" +12a", 12},          {"x1", 0},              {"", 0}};
  for (const Case& c : cases) EXPECT_EQ(LeadingInt32(c.text), c.value) << c.text;
  EXPECT_EQ(NegatedInt32(kBottom), kTop);
  EXPECT_EQ(NegatedInt32(kTop), -kTop);
  EXPECT_EQ(MagnitudeInt32(kBottom), kTop);
  EXPECT_EQ(MagnitudeInt32(-5), 5);
}

TEST(SharedFunctionsTest, AnglesAndLines) {
  EXPECT_DOUBLE_EQ(AngleOf({0, 0}), -std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(AngleOf({0.00005, 1}), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(AngleOf({-1, 0}), std::numbers::pi);
  double a = 7.0;
  NormalizeAngle(a);
  EXPECT_DOUBLE_EQ(a, 7.0 - 2 * std::numbers::pi);
  a = -1.0;
  NormalizeAngle(a);
  EXPECT_EQ(a, -1.0);
  Vec2 v{1, 0};
  RotateVector(v, std::numbers::pi / 2);
  EXPECT_NEAR(v.x, 0, 1e-15);
  EXPECT_DOUBLE_EQ(v.y, 1);

  const Vec2 foot = ProjectPointOnLine({0, 0}, {0, 2}, {2, 2});
  EXPECT_DOUBLE_EQ(foot.x, 1);
  EXPECT_DOUBLE_EQ(foot.y, 1);
  EXPECT_DOUBLE_EQ(ProjectPointOnLine({0, 1}, {5, 7}, {3, 1}).y, 1);
  EXPECT_DOUBLE_EQ(ProjectPointOnLine({2, 0}, {5, 7}, {2, 3}).x, 2);

  EXPECT_EQ(SideOfLine({0, 0}, {10, 0}, {5, 1}), 1);
  EXPECT_EQ(SideOfLine({0, 0}, {10, 0}, {5, -0.00005}), 0);
  EXPECT_EQ(SideOfLine({0, 0}, {10, 0}, {5, -1}), -1);
  EXPECT_EQ(SideOfLine({0, 0}, {0, 10}, {-1, 5}), -1);

  EXPECT_EQ(ArrowIconId(4), 317);
  EXPECT_EQ(ArrowIconId(5), 0xFFFF);
  EXPECT_EQ(ChainEndIconId(0), 236);
  EXPECT_EQ(ChainEndIconId(-1), 0xFFFF);
}

}  // namespace
}  // namespace symdoc
