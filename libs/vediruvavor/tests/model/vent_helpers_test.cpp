/*
 * Checks the free helper functions against fixed values: angles, steps, polar points, date stamps,
 * labels, type name ids, list file names and view titles. No host or frame is set up, so the
 * results depend on the arguments alone, apart from the stamp taken without arguments, which need
 * only be positive.
 */
#include "vediruvavor/base/vent_helpers.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(VentHelpers, NormalisesAnglesAndRoundsToSteps) {
  const std::pair<double, double> angles[] = {{359.95, 0}, {725, 5}, {-90, 270}, {360, 0},     {-0.05, 0},
                                             {720.05, 0}, {-720, 0}, {360e9 + 5, 5}, {10.5, 10.5}};
  for (auto [in, out] : angles) {
    double a = in;
    // A remainder within 0.05 of a full turn collapses to 0: -0.05 and 359.95 both give 0, while
    // 10.5 stays as it is.
    vent::NormAngle360(a);
    EXPECT_NEAR(a, out, 1e-9) << in;
    EXPECT_GE(a, 0.0);
    EXPECT_LT(a, 360.0);
  }
  EXPECT_DOUBLE_EQ(vent::RoundToStep(137, 45), 135);
  // An exact half goes down: 157.5 is 3.5 steps and gives 3, or 135. The negative side is no
  // mirror: 158 gives 180, but -158 gives -135.
  EXPECT_DOUBLE_EQ(vent::RoundToStep(157.5, 45), 135);
  EXPECT_DOUBLE_EQ(vent::RoundToStep(158, 45), 180);
  EXPECT_DOUBLE_EQ(vent::RoundToStep(-158, 45), -135);
  // A step of 0 returns the value unrounded.
  EXPECT_DOUBLE_EQ(vent::RoundToStep(12.3, 0), 12.3);
  double x = 0, y = 0;
  vent::PolarPoint(1, 1, 90, 2, x, y);
  EXPECT_NEAR(x, 1, 1e-12);
  EXPECT_NEAR(y, 3, 1e-12);
}

TEST(VentHelpers, TheStampWritesTheMomentsPartsWithoutPadding) {
  std::tm t{};
  t.tm_year = 110;
  t.tm_mon = 0;
  t.tm_mday = 1;
  EXPECT_EQ(vent::DateTimeStamp(t, 0), 10110000.0);
  t.tm_year = 108;
  t.tm_mon = 3;
  t.tm_mday = 7;
  t.tm_hour = 16;
  t.tm_min = 45;
  t.tm_sec = 20;
  // The parts 8, 4, 7, 16, 45, 20 and 250 are joined in that order; the month counts from 1, so
  // tm_mon 3 is written as 4.
  EXPECT_EQ(vent::DateTimeStamp(t, 250), 847164520250.0);
  EXPECT_GT(vent::DateTimeStamp(), 0.0);
}

TEST(VentHelpers, LabelsTypeNamesAndListFiles) {
  EXPECT_EQ(vent::SystemLabel(0, 3), "В3");
  EXPECT_EQ(vent::SystemLabel(1, 12), "П12");
  EXPECT_EQ(vent::SystemLabel(2, 1), "");
  EXPECT_EQ(vent::SystemLabel(-1, 1), "");
  EXPECT_EQ(vent::SystemLabel(0, -1), "");
  EXPECT_EQ(vent::TypeNameId(1), 1000);
  EXPECT_EQ(vent::TypeNameId(23), 1950);
  EXPECT_EQ(vent::TypeNameId(24), 5000);
  EXPECT_EQ(vent::TypeNameId(0), 0);
  EXPECT_EQ(vent::TypeNameId(31), 0);
  EXPECT_EQ(vent::ListFileName("C:\\db\\Sample", 7), "C:\\db\\Sample.l07");
  EXPECT_EQ(vent::ListFileName("C:\\db\\Sample", 12), "C:\\db\\Sample.l12");
}

TEST(VentHelpers, ViewTitlesNameTheSystemAndThePlanOrSection) {
  vent::ViewRecord r{};
  std::strcpy(r.systemText, "В1");
  // Kind -1 gives the bare system text. From kind 0 on, the base view's name follows, and a set
  // sectionFlag puts the angle and coefficient in its place.
  r.systemKind = -1;
  EXPECT_EQ(vent::ViewTitle(r, "Base"), "В1");
  r.systemKind = 0;
  EXPECT_EQ(vent::ViewTitle(r, "Base"), "В1 - Base");
  r.sectionFlag = 1;
  r.firstValue = 30;
  r.secondValue = 1.5;
  EXPECT_EQ(vent::ViewTitle(r, "Base"), "В1 - Разрез: Угол 30.00, Коэф. 1.50");
}

}  // namespace
