#include "geometry/intersect.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace geom {
namespace {

void ExpectPoints(const Points2& got, std::vector<Point> want, double tol = 1e-9) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, tol) << "point " << i;
    EXPECT_NEAR(got[i].y, want[i].y, tol) << "point " << i;
    EXPECT_FALSE(std::isnan(got[i].x) || std::isnan(got[i].y));
  }
}

TEST(IntersectLines, CrossingParallelAndCoincident) {
  const auto p = IntersectLines({{0, 0}, 45}, {{10, 0}, 135});
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->x, 5, 1e-12);
  EXPECT_NEAR(p->y, 5, 1e-12);
  // A slanted line cut by a horizontal one.
  const auto q = IntersectLines({{20, 0}, 60}, {{0, -10}, 0});
  ASSERT_TRUE(q);
  EXPECT_NEAR(q->x, 20 - 10 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(q->y, -10, 1e-12);
  EXPECT_FALSE(IntersectLines({{0, 0}, 30}, {{0, 5}, 210}));
  EXPECT_FALSE(IntersectLines({{0, 0}, 30}, {{0, 0}, 30}));
}

TEST(IntersectSegments, CrossTouchMissAndOverlap) {
  const auto x = IntersectSegments({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}});
  ASSERT_TRUE(x);
  EXPECT_NEAR(x->x, 5, 1e-12);
  // Meeting at an end counts, and gives the end exactly.
  const auto t = IntersectSegments({{0, 0}, {10, 0}}, {{10, 0}, {10, 5}});
  ASSERT_TRUE(t);
  EXPECT_EQ(*t, (Point{10, 0}));
  EXPECT_FALSE(IntersectSegments({{0, 0}, {10, 0}}, {{11, -1}, {11, 1}}));
  EXPECT_FALSE(IntersectSegments({{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}));
  EXPECT_FALSE(IntersectSegments({{0, 0}, {0, 0}}, {{-1, 0}, {1, 0}}));
  // Collinear overlap has no single point; the overlap is found separately.
  EXPECT_FALSE(IntersectSegments({{0, 0}, {10, 0}}, {{5, 0}, {15, 0}}));
  const auto o = SegmentOverlap({{0, 0}, {10, 0}}, {{15, 0}, {5, 0}});
  ASSERT_TRUE(o);
  EXPECT_EQ(o->a, (Point{5, 0}));
  EXPECT_EQ(o->b, (Point{10, 0}));
  EXPECT_FALSE(SegmentOverlap({{0, 0}, {10, 0}}, {{10, 0}, {20, 0}}));
  EXPECT_FALSE(SegmentOverlap({{0, 0}, {10, 0}}, {{0, 1}, {10, 1}}));
}

TEST(IntersectSegmentLine, HitsWithinTheSegmentOnly) {
  const auto p = IntersectSegmentLine({{0, 0}, {0, 10}}, {{-5, 4}, 0});
  ASSERT_TRUE(p);
  EXPECT_NEAR(p->y, 4, 1e-12);
  EXPECT_FALSE(IntersectSegmentLine({{0, 0}, {0, 10}}, {{-5, 11}, 0}));
  EXPECT_FALSE(IntersectSegmentLine({{0, 0}, {0, 10}}, {{5, 0}, 90}));
}

// The higher point comes first; on a horizontal chord the right one; the line's own direction
// does not matter.
TEST(IntersectLineCircle, OrderIsHigherThenRight) {
  const Circle c{{0, 0}, 15};
  struct Case {
    Line line;
    std::vector<Point> want;
  } cases[] = {
      {{{9, 0}, 90}, {{9, 12}, {9, -12}}},
      {{{9, 0}, 270}, {{9, 12}, {9, -12}}},
      {{{-9, 3}, 90}, {{-9, 12}, {-9, -12}}},
      {{{0, 9}, 0}, {{12, 9}, {-12, 9}}},
      {{{0, 9}, 180}, {{12, 9}, {-12, 9}}},
      {{{0, -9}, 0}, {{12, -9}, {-12, -9}}},
      {{{0, 0}, 45}, {{15 / std::sqrt(2.0), 15 / std::sqrt(2.0)}, {-15 / std::sqrt(2.0), -15 / std::sqrt(2.0)}}},
      {{{0, 0}, 315}, {{-15 / std::sqrt(2.0), 15 / std::sqrt(2.0)}, {15 / std::sqrt(2.0), -15 / std::sqrt(2.0)}}},
      {{{0, 15}, 0}, {{0, 15}}},      // tangent: one point
      {{{-20, 0}, 90}, {}},           // misses
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.line.angle);
    ExpectPoints(IntersectLineCircle(k.line, c), k.want);
  }
  EXPECT_TRUE(IntersectLineCircle({{0, 0}, 0}, {{0, 0}, 0}).empty());
  EXPECT_TRUE(IntersectLineCircle({{0, 0}, 0}, {{0, 0}, -3}).empty());
}

TEST(IntersectSegmentCircle, OrderAlongTheSegment) {
  const Circle c{{0, 0}, 10};
  ExpectPoints(IntersectSegmentCircle({{20, 0}, {-20, 0}}, c), {{10, 0}, {-10, 0}});
  ExpectPoints(IntersectSegmentCircle({{-20, 0}, {20, 0}}, c), {{-10, 0}, {10, 0}});
  ExpectPoints(IntersectSegmentCircle({{0, 0}, {0, 30}}, c), {{0, 10}});
  ExpectPoints(IntersectSegmentCircle({{0, 0}, {0, 5}}, c), {});
  // An end on the circle is found and kept exact.
  ExpectPoints(IntersectSegmentCircle({{6, 8}, {6, 20}}, c), {{6, 8}});
}

TEST(IntersectCircles, CountsAndOrder) {
  struct Case {
    Circle a, b;
    std::vector<Point> want;
  } cases[] = {
      {{{0, 0}, 5}, {{8, 0}, 5}, {{4, 3}, {4, -3}}},
      {{{8, 0}, 5}, {{0, 0}, 5}, {{4, 3}, {4, -3}}},
      // Centres one above the other: same height, the right point first.
      {{{0, 0}, 5}, {{0, 8}, 5}, {{3, 4}, {-3, 4}}},
      {{{0, 8}, 5}, {{0, 0}, 5}, {{3, 4}, {-3, 4}}},
      {{{0, 0}, 5}, {{10, 0}, 5}, {{5, 0}}},    // touching from outside
      {{{0, 0}, 5}, {{2, 0}, 3}, {{5, 0}}},     // touching from inside
      {{{0, 0}, 3}, {{2, 0}, 5}, {{-3, 0}}},    // the first inside the second
      {{{0, 0}, 5}, {{1, 0}, 2}, {}},           // nested
      {{{0, 0}, 5}, {{20, 0}, 5}, {}},          // apart
      {{{0, 0}, 5}, {{0, 0}, 5}, {}},           // coincident
      {{{0, 0}, 5}, {{0, 0}, 7}, {}},           // concentric
      {{{0, 0}, 0}, {{0, 0}, 5}, {}},           // zero radius
  };
  for (const Case& k : cases) ExpectPoints(IntersectCircles(k.a, k.b), k.want);
}

TEST(IntersectCircles, OrderServesHolesOnABoltCircle) {
  // A ring about the origin cut by a hole above it: first the point right of the hole.
  const auto q = IntersectCircles({{0, 0}, 83}, {{0, 90}, 11});
  ASSERT_EQ(q.size(), 2u);
  EXPECT_GT(q[0].x, 0);
  EXPECT_LT(q[1].x, 0);
  // A hole on the +x axis cuts the ring first at a positive polar angle.
  const auto r = IntersectCircles({{0, 0}, 40}, {{45, 0}, 8});
  ASSERT_EQ(r.size(), 2u);
  EXPECT_GT(r[0].y, 0);
}

TEST(IntersectCircles, SecondPointServesTheFocalTangentConstruction) {
  // Tangent from (0, 10) to the ellipse x^2/100 + y^2/25 = 1 by its foci: the circle about the
  // left focus of radius 2a meets the circle about the point through the right focus; the second
  // point Q gives the tangent point on the right, along the ray from the left focus.
  const double c = std::sqrt(75.0);
  const Point p{0, 10};
  const auto q = IntersectCircles({{-c, 0}, 20}, {p, std::hypot(c, 10)});
  ASSERT_EQ(q.size(), 2u);
  const double th = std::atan(q[1].y / (q[1].x + c));
  const double rho = 2.5 / (1 - c / 10 * std::cos(th));
  EXPECT_NEAR(rho * std::cos(th) - c, c, 1e-9);
  EXPECT_NEAR(rho * std::sin(th), 2.5, 1e-9);
}

TEST(Intersect, NonFiniteInputFindsNothing) {
  const double nan = std::nan("");
  EXPECT_FALSE(IntersectLines({{nan, 0}, 0}, {{0, 0}, 90}));
  EXPECT_FALSE(IntersectSegments({{0, 0}, {nan, 1}}, {{0, 1}, {1, 0}}));
  EXPECT_TRUE(IntersectLineCircle({{0, 0}, 0}, {{nan, 0}, 5}).empty());
  EXPECT_TRUE(IntersectLineCircle({{0, 0}, 0}, {{0, 0}, nan}).empty());
  EXPECT_TRUE(IntersectCircles({{0, 0}, 5}, {{nan, 1}, 5}).empty());
}

TEST(IntersectArcs, OnlyPointsOnTheArcsInCircleOrder) {
  const Arc upper{{0, 0}, 10, 0, 180, 1};
  ExpectPoints(IntersectLineArc({{6, 0}, 90}, upper), {{6, 8}});
  ExpectPoints(IntersectLineArc({{0, 6}, 0}, upper), {{8, 6}, {-8, 6}});
  ExpectPoints(IntersectLineArc({{0, -6}, 0}, upper), {});
  ExpectPoints(IntersectSegmentArc({{-20, 6}, {20, 6}}, upper), {{-8, 6}, {8, 6}});
  // Ends of the arc count.
  ExpectPoints(IntersectSegmentArc({{10, -5}, {10, 5}}, upper), {{10, 0}});
  const Arc right{{10, 0}, 10, 90, 270, 1};
  ExpectPoints(IntersectArcs(upper, right), {{5, std::sqrt(75.0)}});
  ExpectPoints(IntersectArcCircle(right, {{0, 0}, 10}), {{5, std::sqrt(75.0)}, {5, -std::sqrt(75.0)}});
}

}  // namespace
}  // namespace geom
