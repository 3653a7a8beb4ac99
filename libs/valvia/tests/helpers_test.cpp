/*
 * Checks the number text, angle and combo box helpers with literal inputs, without a configured
 * library or a sheet. The text tests also cover the locale and the one-byte code page, whose
 * effects would otherwise show only on some systems.
 */
#include <clocale>
#include <cmath>
#include <cstring>

#include "valvia/base/angles.h"
#include "valvia/base/number_text.h"
#include "valvia/forms/combo_helpers.h"
#include "gtest/gtest.h"
#include "platform/codepage.h"

namespace valvia {
namespace {

TEST(NumberText, CheckDecimelPartTidiesTheFraction) {
  // A fraction of zeros goes together with its separator, but 12.50 keeps its last zero. The flag
  // changes just the separator: "12.50" gives "12,50" or "12.50".
  struct Case {
    const char* text;
    bool comma;
    const char* expected;
  } const cases[] = {{"12.000", true, "12"}, {"12.000", false, "12"}, {"12.50", true, "12,50"},
                     {"12.50", false, "12.50"}, {"12.", false, "12"}, {"12", true, "12"}, {"0.05", true, "0,05"}};
  for (const Case& c : cases) EXPECT_EQ(CheckDecimelPart(c.text, c.comma), c.expected) << c.text;
}

TEST(NumberText, StrToDoubleTakesEitherSeparatorWhateverTheLocale) {
  // A locale whose separator is a comma, when the system has one.
  const std::string kept = std::setlocale(LC_NUMERIC, nullptr);
  // The second name is tried only if the first is refused. The earlier name is held in a string
  // because a later setlocale call may overwrite the text it returned.
  std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") || std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  EXPECT_EQ(StrToDouble("1.5"), 1.5);
  EXPECT_EQ(StrToDouble("1,5"), 1.5);
  EXPECT_EQ(StrToDouble(" 26.8 "), 26.8);
  // Text that is not one whole number gives 0, so the result alone does not tell it from a real
  // zero.
  EXPECT_EQ(StrToDouble("abc"), 0);
  EXPECT_EQ(StrToDouble("1.5.3"), 0);
  // 26.8f widened to double is about 26.7999992, so the text has to be rounded to what a float can
  // hold.
  EXPECT_EQ(DoubleToStr(26.8f), "26.8");
  // The locale belongs to the whole process and would otherwise carry over into later tests.
  std::setlocale(LC_NUMERIC, kept.c_str());
}

TEST(NumberText, FixedBuffersAreCutAtACharacterAndTerminated) {
  char designation[9];
  // Filling with x makes a missing terminator visible in the ninth byte.
  std::memset(designation, 'x', sizeof designation);
  CopyFixed(designation, sizeof designation, "10704-91");
  EXPECT_EQ(designation[8], '\0');
  EXPECT_EQ(ReadFixed(designation, sizeof designation), "10704-91");
  CopyFixed(designation, sizeof designation, "Трубопроводная");
  EXPECT_EQ(ReadFixed(designation, sizeof designation), "Трубопро") << "eight characters of one byte each";
  EXPECT_EQ(designation[8], '\0');
  char buffer[4];
  CopyFixed(buffer, sizeof buffer, "€€€€");  // the euro sign is one byte in the code page too
  EXPECT_EQ(ReadFixed(buffer, sizeof buffer), "€€€");
}

TEST(Angles, NormalizeInOneStepWhateverTheSize) {
  // Taking 360 from 1e300 leaves it unchanged, so a subtracting loop would not end. Adding 360 to
  // -1e-20 rounds to 360 itself, which is outside the range, hence the expected 0.
  const struct {
    double in, out;
  } cases[] = {{0, 0}, {360, 0}, {-30, 330}, {725, 5}, {-720, 0}, {1e300, std::fmod(1e300, 360.0)}, {-1e-20, 0}};
  for (const auto& c : cases) {
    double a = c.in;
    NormalizeAngle(a);
    EXPECT_DOUBLE_EQ(a, c.out) << c.in;
    EXPECT_GE(a, 0);
    EXPECT_LT(a, 360);
  }
  // 7 is no quadrant, so finding it again proves that nothing was written.
  int q = 7;
  for (double axis : {0.0, 90.0, 180.0, 270.0}) {
    AngleQuadrant(axis, q);
    EXPECT_EQ(q, 7) << "an axis leaves the quadrant";
  }
  AngleQuadrant(45, q);
  EXPECT_EQ(q, 1);
  AngleQuadrant(315, q);
  EXPECT_EQ(q, 4);
}

TEST(ComboHelpers, NearestItemWinsAndTheFirstOfEquals) {
  ui::TComboBox combo(nullptr);
  double value = 90;
  EXPECT_FALSE(SelectComboValue(combo, value)) << "an empty list";
  EXPECT_EQ(value, 90);
  for (const char* t : {"50", "80", "100"}) combo.Items().Add(t);
  // 90 is 10 away from both 80 and 100: the earlier item is selected, the value becomes 80, and
  // false reports that the match was not exact.
  EXPECT_FALSE(SelectComboValue(combo, value));
  EXPECT_EQ(combo.ItemIndex(), 1);
  EXPECT_EQ(value, 80);
  float f = 100;
  EXPECT_TRUE(SelectComboFloat(combo, f));
  EXPECT_EQ(combo.ItemIndex(), 2);
  // 65 goes in between 50 and 80, and the 80 already listed is not doubled, so three items become
  // four.
  InsertComboValue(combo, 65);
  InsertComboValue(combo, 80);
  EXPECT_EQ(combo.Items()[1], "65");
  EXPECT_EQ(combo.Items().Count(), 4);
}

}  // namespace
}  // namespace valvia
