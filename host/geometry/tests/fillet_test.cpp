#include "geometry/fillet.h"

#include <cmath>
#include <cstddef>

#include <gtest/gtest.h>

#include "geometry/distance.h"
#include "geometry/intersect.h"

namespace geom {
namespace {

void ExpectClose(Point a, Point b, double tol = 1e-6) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
}

bool OnSegment(Point p, Point a, Point b) { return DistancePointSegment(p, {a, b}) < 1e-9; }

TEST(FilletLines, FourCentresOfTwoAxes) {
  const auto f = FilletLines({{0, 0}, 0}, {{0, 0}, 90}, 5);
  ASSERT_EQ(f.size(), 4u);
  const Point centres[] = {{5, 5}, {-5, -5}, {-5, 5}, {5, -5}};
  for (std::size_t i = 0; i < 4; ++i) {
    ExpectClose(f[i].centre, centres[i]);
    ExpectClose(f[i].onFirst, {centres[i].x, 0});
    ExpectClose(f[i].onSecond, {0, centres[i].y});
  }
}

TEST(FilletLines, SidesOfTheCentresFollowTheDocumentedOrder) {
  const Line a{{3, -2}, 200};
  const Line b{{-4, 7}, 305};
  const auto f = FilletLines(a, b, 2.5);
  ASSERT_EQ(f.size(), 4u);
  const double sides[4][2] = {{1, -1}, {-1, 1}, {1, 1}, {-1, -1}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_NEAR(SignedDistance(f[i].centre, a), 2.5 * sides[i][0], 1e-9) << i;
    EXPECT_NEAR(SignedDistance(f[i].centre, b), 2.5 * sides[i][1], 1e-9) << i;
    EXPECT_NEAR(Distance(f[i].centre, f[i].onFirst), 2.5, 1e-9);
    EXPECT_NEAR(Distance(f[i].centre, f[i].onSecond), 2.5, 1e-9);
  }
}

// Corners as drawings round them: the solution they take must have its contact points on the
// two legs from the given points to the corner (or, where a leg starts at the corner, on the ray
// the outline follows).
TEST(FilletLines, SolutionsThatDrawingsTake) {
  struct Case {
    const char* what;
    Line first, second;
    double radius;
    std::size_t index;
    Segment legFirst, legSecond;  // where the contact points must lie
  };
  const double xb = 60;  // neck length of a tapered flange
  const Point plate = *IntersectLines({{-120, -125}, 15}, {{30, 0}, 90});
  const Point neck = *IntersectLines({{0, 100}, 90 - 71.56505117707799}, {{xb, 110}, 90});
  const Point cone = *IntersectLines({{0, 50}, 340}, {{100, 40}, 180});
  const Point knee = *IntersectLines({{40, 20}, 189}, {{14, 0}, 60});
  const Case cases[] = {
      {"plate corner", {{-120, -125}, 15}, {{30, 0}, 90}, 15, 2, {{-120, -125}, plate}, {plate, {30, 0}}},
      {"neck into the back face", {{0, 100}, 90 - 71.56505117707799}, {{xb, 110}, 90}, 7, 2,
       {{0, 100}, neck}, {neck, {xb, neck.y + 50}}},
      {"side into the flank", {{9, 0}, 90}, {{9, -40}, 120}, 10, 3, {{9, 0}, {9, -40}},
       {{9, -40}, {9 + 50 * std::cos(5.235987755982988), -40 + 50 * std::sin(5.235987755982988)}}},
      {"cone into the cylinder", {{0, 50}, 340}, {{100, 40}, 180}, 5, 0, {{0, 50}, cone}, {cone, {100, 40}}},
      {"bevel knee", {{40, 20}, 189}, {{14, 0}, 60}, 4, 0, {{40, 20}, knee}, {knee, {14, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto f = FilletLines(c.first, c.second, c.radius);
    ASSERT_GT(f.size(), c.index);
    EXPECT_TRUE(OnSegment(f[c.index].onFirst, c.legFirst.a, c.legFirst.b));
    EXPECT_TRUE(OnSegment(f[c.index].onSecond, c.legSecond.a, c.legSecond.b));
  }
}

TEST(FilletLines, OctagonalRingCorners) {
  // Ring section: axial face x = 0, radial faces at y = 110 and y = 90, chamfers at 23 degrees
  // from x = 0 to x = 4; outer corners take the second solution, inner corners the first.
  const double k = std::tan(23 * 3.14159265358979323846 / 180) * 4;
  struct Case {
    Line first, second;
    std::size_t index;
    Point inside;  // the centre lies in the section
  } cases[] = {
      {{{0, 0}, 90}, {{4, 110}, 203}, 1, {1, 100}},
      {{{0, 110 - k}, 23}, {{6, 110}, 180}, 1, {4, 105}},
      {{{0, 0}, 270}, {{4, 90}, 157}, 0, {1, 100}},
      {{{0, 90 + k}, 337}, {{6, 90}, 180}, 0, {4, 95}},
  };
  for (const Case& c : cases) {
    const auto f = FilletLines(c.first, c.second, 0.8);
    ASSERT_EQ(f.size(), 4u);
    // The chosen centre is the one on the same side of both lines as a point of the section.
    const Point ctr = f[c.index].centre;
    EXPECT_GT(SignedDistance(ctr, c.first) * SignedDistance(c.inside, c.first), 0);
    EXPECT_GT(SignedDistance(ctr, c.second) * SignedDistance(c.inside, c.second), 0);
  }
}

TEST(FilletLines, DegenerateInputs) {
  EXPECT_TRUE(FilletLines({{0, 0}, 0}, {{0, 5}, 180}, 2).empty());
  EXPECT_TRUE(FilletLines({{0, 0}, 0}, {{0, 0}, 90}, 0).empty());
  EXPECT_TRUE(FilletLines({{0, 0}, 0}, {{0, 0}, 90}, -1).empty());
}

TEST(FilletLineCircle, OrderRightSideFirstThenAlongTheLine) {
  // Rod edge y = 8 into a head circle of radius 20: only outer contacts exist.
  const auto f = FilletLineCircle({{0, 8}, 0}, {{0, 0}, 20}, 28);
  ASSERT_EQ(f.size(), 4u);
  const double x1 = std::sqrt(48.0 * 48 - 20 * 20);
  const double x2 = std::sqrt(48.0 * 48 - 36 * 36);
  ExpectClose(f[0].centre, {-x1, -20});
  ExpectClose(f[1].centre, {x1, -20});
  ExpectClose(f[2].centre, {-x2, 36});
  ExpectClose(f[3].centre, {x2, 36});
  ExpectClose(f[2].onFirst, {-x2, 8});
  ExpectClose(f[2].onSecond, Point{-x2, 36} * (20.0 / 48));
}

TEST(FilletLineCircle, SolutionsThatDrawingsTake) {
  // Lower rod edge into a head circle of radius 36, third solution: outer contact above the
  // edge, on the rod side (x < 0).
  const auto lower = FilletLineCircle({{0, -8}, 0}, {{0, 0}, 36}, 20);
  ASSERT_EQ(lower.size(), 6u);
  ExpectClose(lower[2].centre, {-std::sqrt(56.0 * 56 - 12 * 12), 12});

  // Eye of radius 18 and a rod edge y = 8 running towards -x, fourth solution: the outer fillet
  // above the edge on the far side of the eye.
  const auto eye = FilletLineCircle({{60, 8}, 180}, {{0, 0}, 18}, 4);
  ASSERT_EQ(eye.size(), 8u);
  ExpectClose(eye[3].centre, {-std::sqrt(22.0 * 22 - 12 * 12), 12});

  // Knuckle of a dished head: crown of radius 1010 about (0, 1010), cylinder x = 500 taken
  // upwards, knuckle radius 110 inside the crown on the axis side, below the crown's centre:
  // the sixth solution.
  const auto knuckle = FilletLineCircle({{500, 0}, 90}, {{0, 1010}, 1010}, 110);
  ASSERT_EQ(knuckle.size(), 8u);
  const Point ck{390, 1010 - std::sqrt(900.0 * 900 - 390 * 390)};
  ExpectClose(knuckle[5].centre, ck);
  ExpectClose(knuckle[5].onFirst, {500, ck.y});
  ExpectClose(knuckle[5].onSecond, Point{0, 1010} + (ck - Point{0, 1010}) * (1010.0 / 900));
}

TEST(FilletLineCircle, ContactsAreTangent) {
  const Line line{{-3, 2}, 17};
  const Circle c{{4, 5}, 6};
  for (double r : {1.5, 6.0, 9.0}) {
    const auto f = FilletLineCircle(line, c, r);
    EXPECT_FALSE(f.empty());
    for (const Fillet& s : f) {
      EXPECT_NEAR(DistancePointLine(s.centre, line), r, 1e-9);
      EXPECT_NEAR(Distance(s.centre, s.onSecond), r, 1e-9);
      EXPECT_NEAR(Distance(c.centre, s.onSecond), c.radius, 1e-9);
      EXPECT_NEAR(Distance(s.onFirst, FootOnLine(s.centre, line)), 0, 1e-9);
    }
  }
  EXPECT_TRUE(FilletLineCircle(line, {{4, 5}, 0}, 2).empty());
  EXPECT_TRUE(FilletLineCircle(line, c, 0).empty());
}

TEST(FilletCircles, KindsInOrderAndContactsTangent) {
  const Circle a{{0, 0}, 10};
  const Circle b{{30, 0}, 10};
  const auto f = FilletCircles(a, b, 10);
  // Outside-outside: centres (15, +-sqrt(400 - 225)); outside-inside impossible for equal radii.
  ASSERT_EQ(f.size(), 2u);
  ExpectClose(f[0].centre, {15, std::sqrt(175.0)});
  ExpectClose(f[1].centre, {15, -std::sqrt(175.0)});
  ExpectClose(f[0].onFirst, Point{15, std::sqrt(175.0)} * 0.5);

  const auto g = FilletCircles(a, b, 26);
  ASSERT_EQ(g.size(), 8u);
  for (const Fillet& s : g) {
    EXPECT_NEAR(Distance(s.centre, s.onFirst), 26, 1e-9);
    EXPECT_NEAR(Distance(s.centre, s.onSecond), 26, 1e-9);
    EXPECT_NEAR(Distance(a.centre, s.onFirst), 10, 1e-9);
    EXPECT_NEAR(Distance(b.centre, s.onSecond), 10, 1e-9);
  }
  EXPECT_GT(g[0].centre.y, 0);
  EXPECT_NEAR(Distance(g[0].centre, a.centre), 36, 1e-9);
  EXPECT_NEAR(Distance(g[2].centre, b.centre), 16, 1e-9);  // outside the first, inside the second
  // Inner contacts with both that just meet give one centre.
  EXPECT_EQ(FilletCircles(a, b, 25).size(), 7u);
  EXPECT_TRUE(FilletCircles(a, {{30, 0}, 0}, 3).empty());
}

}  // namespace
}  // namespace geom
