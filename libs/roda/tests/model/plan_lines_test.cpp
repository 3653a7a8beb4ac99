/*
 * Pins the plane geometry helpers to values worked out by hand, with inputs placed just inside and
 * just outside the tolerance. The intersection helpers answer 1 for a crossing and 0 for none, and
 * give the point through their last argument.
 */
#include "roda/geometry/plan_lines.h"

#include <gtest/gtest.h>

#include <cmath>

namespace roda {
namespace {

TEST(PlaneGeometryTest, LinesCrossWithinTheTolerance) {
  PlanPoint x;
  ASSERT_EQ(LineIntersection({0, 0}, {10, 0}, {5, -5}, {5, 5}, x), 1);
  EXPECT_NEAR(x.x, 5, 1e-12);
  EXPECT_NEAR(x.y, 0, 1e-12);
  EXPECT_EQ(LineIntersection({0, 0}, {10, 0}, {0, 1}, {10, 1}, x), 0);  // parallel
  EXPECT_EQ(LineIntersection({1, 1}, {1, 1}, {0, 1}, {10, 1}, x), 0);   // no line
  // The lines cross, the segments do not.
  EXPECT_EQ(SegmentIntersection({0, 0}, {10, 0}, {11, -1}, {11, 1}, x), 0);
  EXPECT_EQ(SegmentIntersection({0, 0}, {10, 0}, {9, -1}, {9, 1}, x), 1);

  double a = 0, b = 0, c = 0;
  // The ends differ by only 0.0004 in x, which counts as nothing, so the line comes out exactly
  // vertical, x = 0.
  ASSERT_TRUE(LineCoefficients({0, 0}, {0.0004, 10}, a, b, c));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 0);

  ASSERT_EQ(RayIntersection({0, 0}, 0, {3, -3}, M_PI / 2, x), 1);
  EXPECT_NEAR(x.x, 3, 1e-9);
  EXPECT_NEAR(x.y, 0, 1e-9);
}

TEST(PlaneGeometryTest, BetweenTakesEitherOrderAndTheTolerance) {
  // The tolerance lies between 0.0004 and 0.0006 and widens both ends.
  struct Case {
    double a, b, c;
    bool between;
  } cases[] = {{0, 10, 10.0004, true}, {0, 10, 10.0006, false}, {10, 0, 10.0004, true},
               {10, 0, -0.0004, true}, {10, 0, -0.0006, false}, {0, 10, 5, true}};
  for (const Case& k : cases) EXPECT_EQ(Between(k.a, k.b, k.c), k.between) << k.a << " " << k.b << " " << k.c;
}

TEST(PlaneGeometryTest, PolygonsCrossOnlyWhereEdgesMeet) {
  const std::vector<PlanPoint> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_TRUE(PolygonsCross(square, {{5, 5}, {15, 5}, {15, 6}, {5, 6}}));
  EXPECT_FALSE(PolygonsCross(square, {{20, 20}, {30, 20}, {30, 30}}));
}

TEST(PlaneGeometryTest, RoundingTrimmingAndAngles) {
  struct Case {
    double value;
    int rounded;
  } cases[] = {{1234.4, 1234}, {1234.5, 1235}, {-2.5, -3}, {-2.4, -2}, {0.49999, 0}};
  // Halves go away from zero: 1234.5 gives 1235 and -2.5 gives -3.
  for (const Case& k : cases) EXPECT_EQ(RoundToInt(k.value), k.rounded) << k.value;
  EXPECT_EQ(RoundToInt(std::nan("")), 0);

  // The argument itself is trimmed, even when the answer is false.
  std::string text = "  A  ";
  EXPECT_TRUE(IsNotEmptyTrimmed(text));
  EXPECT_EQ(text, "A");
  text = "   ";
  EXPECT_FALSE(IsNotEmptyTrimmed(text));
  EXPECT_EQ(text, "");

  // Angles run counterclockwise from the first vector and do not go negative: straight down is
  // 270, not -90.
  EXPECT_NEAR(AngleFromTo({1, 0}, {0, -10}) * kRadian, 270, 1e-9);
  EXPECT_NEAR(AngleFromTo({1, 0}, {1, 0}), 0, 1e-12);
}

}  // namespace
}  // namespace roda
