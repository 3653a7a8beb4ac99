/*
 * Checks closed and open contours built from straight pieces and arcs against values worked out by
 * hand: area, centroid, length, division, point location, line hits and bounds. Most tests share
 * two shapes, a half disc of radius 10 standing on the x axis and a square of side 10 with a
 * half-round cap. Contours come either from pieces written out directly or from points and bulges,
 * and then go to the function under test. Orientation matters for the signed area, while plain
 * area, centroid and containment must not depend on it.
 */
#include "geometry/path.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/angles.h"
#include "point_expect.h"

namespace geom {
namespace {

// Runs counter-clockwise from (10, 0) over the top to (-10, 0), then back along the diameter, so
// the length is 10 pi + 20 and the area 50 pi.
Path HalfDisc() { return {Arc{{0, 0}, 10, 0, 180, 1}, Segment{{-10, 0}, {10, 0}}}; }

TEST(PathArea, ContoursWithArcs) {
  const double half = kPi * 100 / 2;
  struct Case {
    const char* what;
    Path path;
    double area;
    Point centroid;
  };
  // Bulge 1 on the vertex (10, 10) turns the side to (0, 10) into a half circle of radius 5 about
  // (5, 10), which peaks at (5, 15).
  const std::vector<BulgeVertex> capped{{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 1}, {{0, 10}, 0}};
  const double capArea = 12.5 * kPi;
  // The centroid is the area-weighted mean of the square's, at height 5, and the half disc's,
  // which lies 4r / (3 pi) above its flat side.
  const double capY = (100 * 5 + capArea * (10 + 20 / (3 * kPi))) / (100 + capArea);
  const Case cases[] = {
      {"half disc", HalfDisc(), half, {0, 40 / (3 * kPi)}},
      {"half disc clockwise", Reversed(HalfDisc()), -half, {0, 40 / (3 * kPi)}},
      {"full circle", {Arc{{3, 4}, 2, 90, 90, -1}}, -4 * kPi, {3, 4}},
      {"square with a round cap", PathFromBulges(capped, true), 100 + capArea, {5, capY}},
      {"open path closed by a chord", {Arc{{50, 50}, 10, 270, 90, 1}}, half, {50 + 40 / (3 * kPi), 50}},
      {"triangle", PathFromPoints(std::vector<Point>{{0, 0}, {6, 0}, {0, 3}}, true), 9, {2, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(SignedArea(c.path), c.area, 1e-9);
    EXPECT_NEAR(Area(c.path), std::abs(c.area), 1e-9);
    const auto g = Centroid(c.path);
    ASSERT_TRUE(g);
    ExpectNear(*g, c.centroid);
  }
  EXPECT_NEAR(SignedArea(HalfDisc()), 157.07963267948966, 1e-9);
}

// With coordinates near 1e6 the cross products reach 1e12, where a double resolves only about
// 1e-4, so summing them about the origin would miss the 1e-6 tolerance.
TEST(PathArea, FarFromTheOriginKeepsPrecision) {
  Path p = HalfDisc();
  for (Piece& piece : p) {
    // Moving the centre is enough for an arc, since its angles are measured from there; a segment
    // needs both ends moved.
    if (auto* a = std::get_if<Arc>(&piece)) a->centre = a->centre + Point{1e6, -2e6};
    if (auto* s = std::get_if<Segment>(&piece)) *s = Segment{s->a + Point{1e6, -2e6}, s->b + Point{1e6, -2e6}};
  }
  EXPECT_NEAR(Area(p), 157.07963267948966, 1e-6);
  const auto g = Centroid(p);
  ASSERT_TRUE(g);
  ExpectNear(*g, {1e6, -2e6 + 40 / (3 * kPi)}, 1e-6);
}

TEST(PathArea, NoAreaNoCentroid) {
  EXPECT_FALSE(Centroid(Path{}));
  // A lone segment encloses nothing, and a centroid would need a division by that zero area.
  EXPECT_FALSE(Centroid(Path{Segment{{0, 0}, {10, 0}}}));
  EXPECT_EQ(SignedArea(Path{}), 0);
}

TEST(PathLength, QuarterArcAndPolyline) {
  EXPECT_NEAR(PathLength({Arc{{0, 0}, 10, 0, 90, 1}}), 15.707963267948966, 1e-12);
  EXPECT_NEAR(PathLength(HalfDisc()), 10 * kPi + 20, 1e-12);
  const Path square = PathFromPoints(std::vector<Point>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  EXPECT_EQ(square.size(), 4u);
  EXPECT_NEAR(PathLength(square), 40, 1e-12);
  // Four parts give five points, both ends included, so on a closed path the last point repeats
  // the first.
  const auto d = DividePath(square, 4);
  ASSERT_EQ(d.size(), 5u);
  ExpectNear(d[1], {10, 0});
  ExpectNear(d[2], {10, 10});
  ExpectNear(d[4], {0, 0});
  ExpectNear(PointAtLength(HalfDisc(), 5 * kPi), {0, 10});
}

TEST(PathFromBulges, ArcsBendToTheBulgeSide) {
  const std::vector<BulgeVertex> v{{{0, 0}, 1}, {{10, 0}, 0}};
  const Path p = PathFromBulges(v, false);
  ASSERT_EQ(p.size(), 1u);
  const Arc& a = std::get<Arc>(p[0]);
  EXPECT_EQ(a.direction, 1);
  EXPECT_NEAR(a.radius, 5, 1e-12);
  // A positive bulge turns counter-clockwise, which puts the arc to the right of the direction of
  // travel: going along +x, it hangs below the chord.
  ExpectNear(MidPoint(a), {5, -5});
  // A bulge is the tangent of a quarter of the sweep, negative for clockwise; a 90 degree arc over
  // a chord of 10 has radius 10 / sqrt(2).
  const std::vector<BulgeVertex> w{{{0, 0}, -std::tan(DegToRad(90) / 4)}, {{10, 0}, 0}};
  // The path needs a name because b below refers to an arc stored inside it.
  const Path pw = PathFromBulges(w, false);
  const Arc& b = std::get<Arc>(pw[0]);
  EXPECT_EQ(b.direction, -1);
  EXPECT_NEAR(Sweep(b), 90, 1e-9);
  EXPECT_NEAR(b.radius, 10 / std::sqrt(2.0), 1e-12);
  ExpectNear(b.centre, {5, -5});
  ExpectNear(EndPoint(b), {10, 0});
}

TEST(Locate, InsideOutsideAndOnTheBoundary) {
  const std::vector<BulgeVertex> capped{{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 1}, {{0, 10}, 0}};
  const Path cap = PathFromBulges(capped, true);
  struct Case {
    Point q;
    Location want;
  } cases[] = {
      {{5, 5}, Location::kInside},
      {{5, 14.9}, Location::kInside},
      {{5, 15.1}, Location::kOutside},
      {{5, 15}, Location::kOnBoundary},
      {{10, 5}, Location::kOnBoundary},
      {{1, 10}, Location::kInside},     // the ray passes the joint of the arc and a side
      {{-1, 10}, Location::kOutside},
      {{-1, 0}, Location::kOutside},    // the ray runs along the bottom side
      {{20, 5}, Location::kOutside},
      {{9.9, 10.5}, Location::kInside},
  };
  for (const Case& c : cases) EXPECT_EQ(Locate(c.q, cap), c.want) << c.q.x << "," << c.q.y;
  EXPECT_EQ(Locate({0, 5}, HalfDisc()), Location::kInside);
  EXPECT_EQ(Locate({-20, 0}, HalfDisc()), Location::kOutside);
  EXPECT_EQ(Locate({0, -1}, HalfDisc()), Location::kOutside);
  EXPECT_EQ(Locate({3, 4}, {Arc{{0, 0}, 6, 0, 0, -1}}), Location::kInside);
  EXPECT_TRUE(Contains(Reversed(HalfDisc()), {0, 5}));
}

TEST(IntersectLineWithPath, OrderedAlongThePath) {
  const auto v = IntersectLine(HalfDisc(), {{5, -100}, 90});
  ASSERT_EQ(v.size(), 2u);
  ExpectNear(v[0].point, {5, std::sqrt(75.0)});
  // The second distance counts the whole arc, 10 pi, plus 15 along the flat side from x = -10 to x
  // = 5.
  ExpectNear(v[1].point, {5, 0});
  EXPECT_NEAR(v[1].along, 10 * kPi + 15, 1e-9);
  // Through the joints: each joint once.
  const auto h = IntersectLine(HalfDisc(), {{0, 0}, 0});
  // The flat side lies on the line and adds no points of its own. The joint (10, 0) both starts
  // and ends the path, and it is reported at the start.
  ASSERT_EQ(h.size(), 2u);
  ExpectNear(h[0].point, {10, 0});
  ExpectNear(h[1].point, {-10, 0});
}

TEST(PathBounds, ArcsReachTheirExtremes) {
  // Both arc ends lie at y = 0, so the height of 10 comes only from the arc's passage through 90
  // degrees.
  const Box b = BoundsOf(HalfDisc());
  ExpectNear(b.min, {-10, 0});
  ExpectNear(b.max, {10, 10});
}

}  // namespace
}  // namespace geom
