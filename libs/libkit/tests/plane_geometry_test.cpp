/*
 * Checks the plane helpers with figures that can be worked out by hand, mostly 3-4-5 triangles,
 * and at the edges where floating point or a zero length would spoil a plain formula.
 */
#include "libkit/plane_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

namespace libkit {
namespace {

TEST(PlaneGeometry, AnglesComeWithinOneTurn) {
  struct Case {
    double in, out;
  };
  // The tiny negative angle is the trap: -1e-15 + 360 rounds to exactly 360, which lies outside
  // the half-open turn, so it has to come out as 0.
  for (const Case c : {Case{0, 0}, Case{450, 90}, Case{-90, 270}, Case{-270, 90}, Case{720, 0}, Case{-360, 0},
                       Case{359.5, 359.5}, Case{-1e-15, 0}, Case{810, 90}}) {
    EXPECT_NEAR(DegreesInTurn(c.in), c.out, 1e-9) << c.in;
    const double r = DegreesInTurn(c.in);
    EXPECT_TRUE(r >= 0 && r < 360) << c.in;
  }
  EXPECT_NEAR(RadiansInTurn(-3.14159265358979323846 / 2), 3 * 3.14159265358979323846 / 2, 1e-12);
  EXPECT_LT(RadiansInTurn(-1e-17), 2 * 3.14159265358979323846);
  // Not a number has no place in the turn and answers 0.
  EXPECT_EQ(DegreesInTurn(std::nan("")), 0);
}

TEST(PlaneGeometry, PolarPointsAndPointsAlongALine) {
  double x = 0, y = 0;
  PolarPoint(0, 0, 90, 10, x, y);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, 10, 1e-12);
  PolarPoint(0, 0, 90, -10, x, y);
  EXPECT_NEAR(x, 0, 1e-12);
  EXPECT_NEAR(y, -10, 1e-12);

  PointRec p;
  // The line is 5 long, so a distance of 10 from its start gives twice (3, 4).
  PointAlongLine(0, 0, 3, 4, p, 10);
  EXPECT_DOUBLE_EQ(p.x, 6);
  EXPECT_DOUBLE_EQ(p.y, 8);
  PointAlongLine(0, 0, 3, 4, p, -5);
  EXPECT_DOUBLE_EQ(p.x, -3);
  // Only the line's direction (0.6, 0.8) counts here: 5 along it from (10, 10) is (13, 14).
  OffsetAlongLine(0, 0, 3, 4, 10, 10, p, 5);
  EXPECT_DOUBLE_EQ(p.x, 13);
  EXPECT_DOUBLE_EQ(p.y, 14);

  PointRec points[3] = {{1, 1}, {}, {}};
  int index = 0;
  // Starts from the point at index, (1, 1), goes 2 at angle 0 and leaves index on the new point.
  AppendPolarPoint(points, 0, 2, index);
  EXPECT_EQ(index, 1);
  EXPECT_DOUBLE_EQ(points[1].x, 3);
  EXPECT_DOUBLE_EQ(points[1].y, 1);
  EXPECT_DOUBLE_EQ(Distance3D(0, 0, 0, 1, 2, 2), 3);
  EXPECT_DOUBLE_EQ(Distance2D(0, 0, 3, 4), 5);
}

TEST(PlaneGeometry, DistanceToASegmentIsToItsFootOrItsNearerEnd) {
  struct Case {
    double x, y, x1, y1, x2, y2, distance;
  } cases[] = {
      {5, 3, 0, 0, 10, 0, 3},    // foot inside
      {-3, 4, 0, 0, 10, 0, 5},   // before the first end
      {13, -4, 0, 0, 10, 0, 5},  // past the second end
      {3, 4, 0, 0, 0, 0, 5},     // a segment of no length is its point
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(DistanceToSegment(c.x, c.y, c.x1, c.y1, c.x2, c.y2), c.distance);
}

TEST(PlaneGeometry, AnOffsetFarFromTheLineKeepsItsLowBits) {
  // Moved by nothing along a line far away, a point near the origin stays where it was.
  PointRec p;
  // Doubles near 1e9 lie about 1.2e-7 apart, so adding the line's coordinates to the point and
  // taking them off again would change 1e-6. Hence the exact comparison.
  OffsetAlongLine(1e9, 1e9, 1e9 + 3, 1e9 + 4, 1e-6, 2e-6, p, 0);
  EXPECT_EQ(p.x, 1e-6);
  EXPECT_EQ(p.y, 2e-6);
}

TEST(PlaneGeometry, AZeroLengthSegmentAnswersItsStartPoint) {
  PointRec p{9, 9};
  PointAlongLine(2, 3, 2, 3, p, 10);
  EXPECT_DOUBLE_EQ(p.x, 2);
  EXPECT_DOUBLE_EQ(p.y, 3);
  // Without a length there is no direction, so the point to be moved stays put instead of turning
  // into a division by zero.
  OffsetAlongLine(2, 3, 2, 3, 5, 5, p, 10);
  EXPECT_DOUBLE_EQ(p.x, 5);
  EXPECT_DOUBLE_EQ(p.y, 5);
}

}  // namespace
}  // namespace libkit
