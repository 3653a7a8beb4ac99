#include "geometry/tangent.h"

#include <cmath>

#include <gtest/gtest.h>

#include "geometry/distance.h"
#include "point_expect.h"

namespace geom {
namespace {

TEST(TangentPoints, RightOfTheViewFirst) {
  // From (0, 10) looking down at a circle of radius 6 about the origin: the right-hand point as
  // seen looking down is the one with negative x.
  const auto t = TangentPoints({0, 10}, {{0, 0}, 6});
  ASSERT_EQ(t.size(), 2u);
  ExpectNear(t[0], {-4.8, 3.6});
  ExpectNear(t[1], {4.8, 3.6});
  // Looking along +x the right-hand point is the lower one.
  const auto u = TangentPoints({-10, 0}, {{0, 0}, 6});
  ASSERT_EQ(u.size(), 2u);
  ExpectNear(u[0], {-3.6, -4.8});
  ExpectNear(u[1], {-3.6, 4.8});
}

TEST(TangentPoints, GrooveWallTouchesTheBottomCircleSecond) {
  // A groove opening at x = 0 with its upper corner at (0, 9) and a round bottom of radius 4
  // about (12, 0): the wall from the corner touches the top of the circle, the second point.
  const Circle bottom{{12, 0}, 4};
  const auto t = TangentPoints({0, 9}, bottom);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_GT(t[1].y, t[0].y);
  EXPECT_GT(t[1].y, 0);
  // The radius to each point is perpendicular to the tangent.
  for (const Point& p : t) EXPECT_NEAR(Dot(p - bottom.centre, p - Point{0, 9}), 0, 1e-9);
}

TEST(TangentPoints, DegenerateCases) {
  const auto on = TangentPoints({6, 0}, {{0, 0}, 6});
  ASSERT_EQ(on.size(), 1u);
  EXPECT_EQ(on[0], (Point{6, 0}));
  EXPECT_TRUE(TangentPoints({1, 0}, {{0, 0}, 6}).empty());
  EXPECT_TRUE(TangentPoints({10, 0}, {{0, 0}, 0}).empty());
}

TEST(CommonTangents, OuterPairThenInnerPair) {
  const Circle a{{0, 0}, 2};
  const Circle b{{10, 0}, 2};
  const auto t = CommonTangents(a, b);
  ASSERT_EQ(t.size(), 4u);
  ExpectNear(t[0].onFirst, {0, -2});
  ExpectNear(t[0].onSecond, {10, -2});
  ExpectNear(t[1].onFirst, {0, 2});
  ExpectNear(t[1].onSecond, {10, 2});
  // Inner tangents cross at the midpoint: sin = 2 / 5.
  ExpectNear(t[2].onFirst, {0.8, -std::sqrt(4 - 0.64)});
  ExpectNear(t[2].onSecond, {10 - 0.8, std::sqrt(4 - 0.64)});
  ExpectNear(t[3].onFirst, {0.8, std::sqrt(4 - 0.64)});
  // Every line touches both circles.
  for (const TangentLine& l : t) {
    const Line line = LineThrough(l.onFirst, l.onSecond);
    EXPECT_NEAR(DistancePointLine(a.centre, line), a.radius, 1e-9);
    EXPECT_NEAR(DistancePointLine(b.centre, line), b.radius, 1e-9);
  }
}

TEST(CommonTangents, UnequalTouchingNestedAndPoints) {
  // Base circle and a smaller circle reaching out of it: two outer tangents only.
  const auto crossing = CommonTangents({{0, 0}, 50}, {{40, 0}, 20});
  ASSERT_EQ(crossing.size(), 2u);
  EXPECT_LT(crossing[0].onFirst.y, 0);
  EXPECT_NEAR(crossing[0].onFirst.x, 50 * 30.0 / 40, 1e-9);
  // Touching from outside: two outer and the one at the contact.
  const auto touching = CommonTangents({{0, 0}, 3}, {{5, 0}, 2});
  ASSERT_EQ(touching.size(), 3u);
  ExpectNear(touching[2].onFirst, {3, 0});
  ExpectNear(touching[2].onSecond, {3, 0});
  // Touching from inside: one line at the contact.
  const auto inside = CommonTangents({{0, 0}, 5}, {{2, 0}, 3});
  ASSERT_EQ(inside.size(), 1u);
  ExpectNear(inside[0].onFirst, {5, 0});
  EXPECT_TRUE(CommonTangents({{0, 0}, 5}, {{1, 0}, 2}).empty());
  EXPECT_TRUE(CommonTangents({{0, 0}, 5}, {{0, 0}, 5}).empty());
  // From a point: the same two tangents as TangentPoints gives.
  const auto fromPoint = CommonTangents({{0, 10}, 0}, {{0, 0}, 6});
  const auto viaPoint = TangentPoints({0, 10}, {{0, 0}, 6});
  ASSERT_EQ(fromPoint.size(), 2u);
  ExpectNear(fromPoint[0].onSecond, viaPoint[0]);
  ExpectNear(fromPoint[1].onSecond, viaPoint[1]);
}

}  // namespace
}  // namespace geom
