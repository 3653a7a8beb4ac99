#include "geometry/contour.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/angles.h"

namespace geom {
namespace {

std::vector<BoundaryCurve> Rectangle(double x0, double y0, double x1, double y1) {
  return {Segment{{x0, y0}, {x1, y0}}, Segment{{x1, y0}, {x1, y1}}, Segment{{x1, y1}, {x0, y1}},
          Segment{{x0, y1}, {x0, y0}}};
}

std::vector<BoundaryCurve> Join(std::vector<BoundaryCurve> a, const std::vector<BoundaryCurve>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A contour must be closed: each piece starts where the previous one ended.
void ExpectClosed(const Path& p) {
  ASSERT_FALSE(p.empty());
  for (std::size_t i = 0; i < p.size(); ++i)
    EXPECT_LT(Distance(EndOf(p[i]), StartOf(p[(i + 1) % p.size()])), 1e-6) << "piece " << i;
}

TEST(ContourAroundPoint, RectangleOfCrossingSegments) {
  // Sides drawn past the corners: the ends sticking out are dropped.
  const std::vector<BoundaryCurve> curves{Segment{{-5, 0}, {105, 0}}, Segment{{100, -5}, {100, 55}},
                                          Segment{{105, 50}, {-5, 50}}, Segment{{0, 55}, {0, -5}}};
  const Path p = ContourAroundPoint(curves, {50, 25});
  ASSERT_EQ(p.size(), 4u);
  ExpectClosed(p);
  EXPECT_NEAR(SignedArea(p), 5000, 1e-6);
  for (const Piece& piece : p) {
    const Point s = StartOf(piece);
    EXPECT_TRUE((s.x == 0 || s.x == 100) && (s.y == 0 || s.y == 50)) << s.x << "," << s.y;
  }
  EXPECT_TRUE(ContourAroundPoint(curves, {50, 60}).empty());
  EXPECT_TRUE(ContourAroundPoint(curves, {102, 25}).empty());
}

TEST(ContourAroundPoint, CircleAndArcWithChord) {
  const std::vector<BoundaryCurve> circle{Circle{{3, 4}, 10}};
  const Path c = ContourAroundPoint(circle, {5, 5});
  ExpectClosed(c);
  EXPECT_NEAR(SignedArea(c), kPi * 100, 1e-6);
  EXPECT_TRUE(ContourAroundPoint(circle, {20, 5}).empty());

  const std::vector<BoundaryCurve> cap{Arc{{0, 0}, 10, 0, 180, 1}, Segment{{-10, 0}, {10, 0}}};
  const Path h = ContourAroundPoint(cap, {0, 5});
  ASSERT_EQ(h.size(), 2u);
  ExpectClosed(h);
  EXPECT_NEAR(SignedArea(h), 157.07963267948966, 1e-6);
  EXPECT_TRUE(ContourAroundPoint(cap, {0, -5}).empty());
}

TEST(ContourAroundPoint, TwoOverlappingRectangles) {
  const auto curves = Join(Rectangle(0, 0, 10, 10), Rectangle(5, 5, 15, 15));
  struct Case {
    Point q;
    double area;
    std::size_t pieces;
  } cases[] = {{{7, 7}, 25, 4}, {{2, 2}, 75, 6}, {{12, 12}, 75, 6}, {{7, 2}, 75, 6}, {{20, 20}, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.q.x);
    const Path p = ContourAroundPoint(curves, c.q);
    ASSERT_EQ(p.size(), c.pieces);
    if (c.pieces) ExpectClosed(p);
    EXPECT_NEAR(SignedArea(p), c.area, 1e-6);
  }
}

TEST(ContourAroundPoint, SharedSideDrawnTwice) {
  const auto curves = Join(Rectangle(0, 0, 10, 10), Rectangle(10, 0, 20, 10));
  const Path p = ContourAroundPoint(curves, {5, 5});
  ASSERT_EQ(p.size(), 4u);
  EXPECT_NEAR(SignedArea(p), 100, 1e-6);
  // Overlapping collinear pieces of different length.
  const std::vector<BoundaryCurve> overlap{Segment{{0, 0}, {20, 0}}, Segment{{5, 0}, {10, 0}}, Segment{{20, 0}, {10, 10}},
                                          Segment{{10, 10}, {0, 0}}};
  EXPECT_NEAR(SignedArea(ContourAroundPoint(overlap, {10, 3})), 100, 1e-6);
}

TEST(ContourAroundPoint, CircleTouchingTheFrame) {
  // A circle standing on the bottom side: the area beside it is bounded by the circle too.
  const auto curves = Join(Rectangle(-20, 0, 20, 30), {Circle{{0, 10}, 10}});
  const Path p = ContourAroundPoint(curves, {15, 5});
  ExpectClosed(p);
  EXPECT_NEAR(SignedArea(p), 40 * 30 - kPi * 100, 1e-6);
  EXPECT_NEAR(SignedArea(ContourAroundPoint(curves, {0, 10})), kPi * 100, 1e-6);
}

TEST(ContourAroundPoint, PointOnACurveOrInAnOpenFigure) {
  EXPECT_TRUE(ContourAroundPoint(Rectangle(0, 0, 10, 10), {5, 0}).empty());
  const std::vector<BoundaryCurve> u{Segment{{0, 10}, {0, 0}}, Segment{{0, 0}, {10, 0}}, Segment{{10, 0}, {10, 10}}};
  EXPECT_TRUE(ContourAroundPoint(u, {5, 5}).empty());
  EXPECT_TRUE(ContourAroundPoint({}, {5, 5}).empty());
}

TEST(ContourAroundPoint, SmoothCurvesAndPaths) {
  std::vector<Point> pts;
  for (int i = 0; i < 36; ++i) pts.push_back(PointAtAngle({0, 0}, 20, i * 10.0));
  const std::vector<BoundaryCurve> curves{*Spline::Through(pts, true)};
  EXPECT_NEAR(SignedArea(ContourAroundPoint(curves, {1, 1}, {0.001, 0})), kPi * 400, 0.5);

  // An open spline closed by a straight piece, and a path with an arc.
  const std::vector<Point> arch{{0, 0}, {10, 8}, {20, 0}};
  const Path bottom{Segment{{20, 0}, {20, -5}}, Arc{{10, -5}, 10, 0, 180, -1}, Segment{{0, -5}, {0, 0}}};
  const std::vector<BoundaryCurve> mixed{*Spline::Through(arch, false), bottom};
  const Path m = ContourAroundPoint(mixed, {10, 0});
  ExpectClosed(m);
  EXPECT_GT(SignedArea(m), 100 + kPi * 50);
}

TEST(RegionAroundPoint, IslandsOfOtherFigures) {
  // A plate with a hole and a slot inside, and a pin inside the hole.
  auto curves = Join(Rectangle(0, 0, 100, 50), {Circle{{25, 25}, 10}, Circle{{25, 25}, 4}});
  curves = Join(curves, Rectangle(60, 20, 80, 30));
  const auto r = RegionAroundPoint(curves, {50, 10});
  ASSERT_TRUE(r);
  EXPECT_NEAR(SignedArea(r->outer), 5000, 1e-6);
  ASSERT_EQ(r->holes.size(), 2u);  // the pin lies inside the hole: not an island of the plate
  double holes = 0;
  for (const Path& h : r->holes) {
    EXPECT_LT(SignedArea(h), 0);
    holes += SignedArea(h);
  }
  EXPECT_NEAR(holes, -(kPi * 100 + 200), 1e-6);

  const auto ring = RegionAroundPoint(curves, {25, 33});
  ASSERT_TRUE(ring);
  EXPECT_NEAR(SignedArea(ring->outer), kPi * 100, 1e-6);
  ASSERT_EQ(ring->holes.size(), 1u);
  EXPECT_NEAR(SignedArea(ring->holes[0]), -kPi * 16, 1e-6);
  EXPECT_FALSE(RegionAroundPoint(curves, {200, 0}));
}

// A large drawing: rooms of crossing walls, one with a column inside, one joined to the next only by a
// wall that runs out of the drawing and back. The region is what the nearby pieces bound.
TEST(RegionAroundPoint, RoomsOfALargeDrawing) {
  std::vector<BoundaryCurve> curves;
  for (int i = 0; i <= 40; ++i) {
    curves.push_back(Segment{{-1, i * 10.0}, {401, i * 10.0}});
    curves.push_back(Segment{{i * 10.0, -1}, {i * 10.0, 401}});
  }
  curves.push_back(Circle{{75, 75}, 2});
  // A wall from inside room (2, 2) out past the drawing and back into room (12, 2): no room changes.
  curves.push_back(
      Path{Segment{{25, 25}, {25, 1000}}, Segment{{25, 1000}, {125, 1000}}, Segment{{125, 1000}, {125, 25}}});
  const auto room = RegionAroundPoint(curves, {71, 71});
  ASSERT_TRUE(room);
  EXPECT_NEAR(SignedArea(room->outer), 100, 1e-9);
  const Box b = BoundsOf(room->outer);
  EXPECT_EQ(b.min.x, 70);
  EXPECT_EQ(b.max.y, 80);
  ASSERT_EQ(room->holes.size(), 1u);
  EXPECT_NEAR(SignedArea(room->holes[0]), -kPi * 4, 1e-6);
  for (const Point p : {Point{22, 28}, Point{122, 28}}) {
    const auto r = RegionAroundPoint(curves, p);
    ASSERT_TRUE(r);
    EXPECT_NEAR(SignedArea(r->outer), 100, 1e-9);
  }
  // Between the drawing and the wall around it: a region the whole drawing bounds.
  const auto outside = RegionAroundPoint(curves, {60, 700});
  ASSERT_TRUE(outside);
  EXPECT_NEAR(SignedArea(outside->outer), 100 * 600, 1e-6);
  EXPECT_FALSE(RegionAroundPoint(curves, {500, 500}));
}

}  // namespace
}  // namespace geom
