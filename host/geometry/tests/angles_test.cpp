/*
 * Checks the degree-based trigonometry, angle normalisation and point helpers against known
 * values. Exact comparisons pin results that must carry no rounding, such as those on the axes,
 * while tolerances cover values that cannot be exact in binary.
 */
#include "geometry/angles.h"

#include <cmath>

#include <gtest/gtest.h>

namespace geom {
namespace {

TEST(Angles, SineAndCosineAreExactOnTheAxes) {
  struct Case {
    double deg, sin, cos;
  } cases[] = {{0, 0, 1}, {90, 1, 0}, {180, 0, -1}, {270, -1, 0}, {360, 0, 1},
               {-90, -1, 0}, {450, 1, 0}, {-180, 0, -1}, {-270, 1, 0}, {720, 0, 1}};
  // The cases reach past one turn both ways: 450 is 360 + 90, so it must match 90. Converting to
  // radians and calling std::sin would leave about 1.2e-16 at 180 and fail the exact comparison.
  for (const Case& c : cases) {
    EXPECT_EQ(SinD(c.deg), c.sin) << c.deg;
    EXPECT_EQ(CosD(c.deg), c.cos) << c.deg;
  }
  EXPECT_NEAR(SinD(30), 0.5, 1e-15);
  EXPECT_NEAR(CosD(60), 0.5, 1e-15);
  EXPECT_NEAR(SinD(-30), -0.5, 1e-15);
}

TEST(Angles, TangentNeverGivesNaN) {
  EXPECT_NEAR(TanD(45), 1, 1e-15);
  EXPECT_NEAR(TanD(-45), -1, 1e-15);
  EXPECT_EQ(TanD(0), 0);
  EXPECT_EQ(TanD(180), 0);
  // The poles must be true infinities with the sign shown; std::tan at the double nearest pi/2 is
  // merely a large finite number.
  EXPECT_TRUE(std::isinf(TanD(90)) && TanD(90) > 0);
  EXPECT_TRUE(std::isinf(TanD(270)) && TanD(270) < 0);
}

TEST(Angles, InverseFunctionsInDegrees) {
  EXPECT_EQ(AtanD(1), 45);
  EXPECT_EQ(AtanD(0), 0);
  EXPECT_NEAR(AtanD(3), 71.56505117707799, 1e-12);
  EXPECT_EQ(AsinD(1), 90);
  EXPECT_EQ(AcosD(-1), 180);
  EXPECT_EQ(AcosD(0), 90);
  // Rounding just outside [-1, 1] is clamped instead of giving NaN.
  EXPECT_EQ(AsinD(1 + 1e-12), 90);
  EXPECT_EQ(AcosD(-1 - 1e-12), 180);
  EXPECT_EQ(Atan2D(0, -1), 180);
  EXPECT_EQ(Atan2D(-1, 0), -90);
  EXPECT_EQ(Atan2D(0, 0), 0);
  // Atan2D is signed, giving -135 here, where DirectionAngle reports the same direction as 225.
  EXPECT_EQ(Atan2D(-2, -2), -135);
}

TEST(Angles, NormalisedIntoZeroTo360) {
  EXPECT_EQ(NormalizeAngle(-30), 330);
  EXPECT_EQ(NormalizeAngle(360), 0);
  EXPECT_EQ(NormalizeAngle(725), 5);
  // A tiny negative angle must not come back as 360.
  const double r = NormalizeAngle(-1e-20);
  // Adding 360 to -1e-20 rounds to exactly 360, hence the strict upper bound below.
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 360);
  EXPECT_EQ(NormalizeAngle(std::nan("")), 0);
}

TEST(Angles, DirectionAngleOfVectors) {
  EXPECT_EQ(DirectionAngle(Point{0, -1}), 270);
  EXPECT_EQ(DirectionAngle(Point{-1, 0}), 180);
  EXPECT_EQ(DirectionAngle(Point{0, 0}), 0);
  EXPECT_EQ(DirectionAngle(Point{1, 1}, Point{0, 0}), 225);
  EXPECT_NEAR(DirectionAngle(Point{1, -std::sqrt(3.0)}), 300, 1e-12);
}

TEST(Angles, RotateAndMovePoints) {
  EXPECT_EQ(Rotate({10, 0}, {0, 0}, 90), (Point{0, 10}));
  // The offset (10, 0) from the centre turns into (-10, 0), giving (-8, 5).
  EXPECT_EQ(Rotate({12, 5}, {2, 5}, 180), (Point{-8, 5}));
  const Point p = Rotate({1, 0}, {0, 0}, 60);
  EXPECT_NEAR(p.x, 0.5, 1e-15);
  EXPECT_NEAR(p.y, std::sqrt(3.0) / 2, 1e-15);
  EXPECT_EQ(MovePoint({1, 2}, 270, 5), (Point{1, -3}));
  EXPECT_NEAR(DegToRad(180), kPi, 1e-15);
  EXPECT_NEAR(RadToDeg(kPi / 2), 90, 1e-13);
}

}  // namespace
}  // namespace geom
