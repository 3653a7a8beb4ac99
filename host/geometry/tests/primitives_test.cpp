/*
 * Pins down the conventions of the basic shapes that other geometry relies on: angles in degrees,
 * direction 1 for counter-clockwise and -1 for clockwise, and signed distances positive to the
 * left of a line. Arcs are tested first by their sweep and angle range, then through the
 * constructors that derive them from points, which return nothing for degenerate input. Many
 * inputs are 3-4-5 triangles, so results come out whole and several can be compared exactly.
 */
#include "geometry/primitives.h"

#include <gtest/gtest.h>

#include "geometry/distance.h"
#include "point_expect.h"

namespace geom {
namespace {

TEST(Arc, SweepFollowsTheDirection) {
  EXPECT_EQ(Sweep(Arc{{0, 0}, 1, 90, 270, 1}), 180);
  // Going counter-clockwise from 90 to 0 passes 180 and 270, so the raw difference of -90 becomes
  // 270.
  EXPECT_EQ(Sweep(Arc{{0, 0}, 1, 90, 0, 1}), 270);
  EXPECT_EQ(Sweep(Arc{{0, 0}, 1, 90, 0, -1}), 90);
  EXPECT_EQ(Sweep(Arc{{0, 0}, 1, 180, 0, -1}), 180);
  // Equal ends make a full circle.
  EXPECT_EQ(Sweep(Arc{{0, 0}, 1, 30, 30, -1}), 360);
  EXPECT_NEAR(ArcLength(Arc{{5, 5}, 10, 0, 90, 1}), 15.707963267948966, 1e-12);
  // Clockwise from 0 to 180 goes through 270, so the middle is at the bottom.
  ExpectNear(MidPoint(Arc{{0, 0}, 10, 0, 180, -1}), {0, -10});
}

TEST(Arc, ContainsAnglesBetweenItsEnds) {
  // The range wraps through zero: 30 degrees from 350 to 20, so a plain comparison of start and
  // end would fail.
  const Arc ccw{{0, 0}, 1, 350, 20, 1};
  EXPECT_TRUE(ArcContainsAngle(ccw, 0, 1e-9));
  EXPECT_TRUE(ArcContainsAngle(ccw, 350, 1e-9));
  // This angle is 1e-11 before the start, within the tolerance.
  EXPECT_TRUE(ArcContainsAngle(ccw, 349.99999999999, 1e-9));
  EXPECT_FALSE(ArcContainsAngle(ccw, 180, 1e-9));
  const Arc cw = Reversed(ccw);
  EXPECT_TRUE(ArcContainsAngle(cw, 5, 1e-9));
  EXPECT_FALSE(ArcContainsAngle(cw, 40, 1e-9));
  // Angle 5 is 15 degrees into a sweep of 30, halfway from either end.
  EXPECT_NEAR(ArcFractionOf(ccw, 5), 0.5, 1e-12);
  EXPECT_NEAR(ArcFractionOf(cw, 5), 0.5, 1e-12);
}

TEST(Arc, ThroughThreePoints) {
  // The middle point decides the direction: the same two ends give a clockwise arc when they are
  // swapped.
  const auto ccw = ArcThrough({10, 0}, {0, 10}, {-10, 0});
  ASSERT_TRUE(ccw);
  ExpectNear(ccw->centre, {0, 0});
  EXPECT_NEAR(ccw->radius, 10, 1e-12);
  EXPECT_EQ(ccw->direction, 1);
  EXPECT_NEAR(ccw->start, 0, 1e-12);
  EXPECT_NEAR(ccw->end, 180, 1e-12);

  const auto cw = ArcThrough({-10, 0}, {0, 10}, {10, 0});
  ASSERT_TRUE(cw);
  EXPECT_EQ(cw->direction, -1);
  ExpectNear(MidPoint(*cw), {0, 10});

  const auto off = ArcThrough({3, 7}, {8, 2}, {-2, 2});
  ASSERT_TRUE(off);
  ExpectNear(off->centre, {3, 2});
  EXPECT_NEAR(off->radius, 5, 1e-12);
  // Top, right, left: clockwise through three quarters.
  EXPECT_EQ(off->direction, -1);
  EXPECT_NEAR(Sweep(*off), 270, 1e-9);
  EXPECT_TRUE(ArcContainsAngle(*off, 0, 1e-9));

  // Collinear or repeated points determine no circle.
  EXPECT_FALSE(ArcThrough({0, 0}, {1, 1}, {2, 2}));
  EXPECT_FALSE(ArcThrough({0, 0}, {0, 0}, {2, 2}));
}

TEST(Arc, ByCentreAndEndPoints) {
  const auto arc = ArcByCentre({1, 1}, {4, 5}, {1, 100}, -1);
  ASSERT_TRUE(arc);
  EXPECT_NEAR(arc->radius, 5, 1e-12);
  EXPECT_NEAR(arc->end, 90, 1e-12);
  EXPECT_EQ(arc->direction, -1);
  // The end only gives a direction: the arc ends on its own circle.
  ExpectNear(EndPoint(*arc), {1, 6});
  // A start point on the centre leaves no radius and no start angle.
  EXPECT_FALSE(ArcByCentre({1, 1}, {1, 1}, {2, 2}, 1));
}

TEST(Ellipse, PointsFollowTheRotation) {
  // Turned by 90 degrees, the semi-axis of 4 points up and the one of 2 points to -x, which gives
  // (10, 4) and (8, 0).
  const Ellipse e{{10, 0}, 4, 2, 90, 0, 360, 1};
  ExpectNear(PointAtParameter(e, 0), {10, 4});
  ExpectNear(PointAtParameter(e, 90), {8, 0});
  EXPECT_EQ(ParameterSweep(e), 360);
}

TEST(Distance, PointsLinesAndSegments) {
  const Line l{{0, 1}, 0};
  EXPECT_EQ(SignedDistance({5, 4}, l), 3);
  EXPECT_EQ(SignedDistance({5, -4}, l), -5);
  EXPECT_EQ(DistancePointLine({5, -4}, l), 5);
  ExpectNear(FootOnLine({3, 3}, Line{{0, 0}, 45}), {3, 3});
  ExpectNear(FootOnLine({0, 2}, Line{{0, 0}, 45}), {1, 1});
  const Segment s{{0, 0}, {10, 0}};
  EXPECT_EQ(DistancePointSegment({5, 3}, s), 3);
  // The foot on the carrying line would fall past x = 10, so the distance is taken to that end: 3
  // across and 4 up give 5.
  EXPECT_EQ(DistancePointSegment({13, 4}, s), 5);
  EXPECT_EQ(DistancePointSegment({-3, -4}, s), 5);
  EXPECT_EQ(DistancePointPoint({1, 1}, {4, 5}), 5);
  // A zero-length segment is a point.
  EXPECT_EQ(DistancePointSegment({3, 4}, Segment{{0, 0}, {0, 0}}), 5);
}

}  // namespace
}  // namespace geom
