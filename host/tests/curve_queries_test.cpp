// Queries between curve objects: crossings, running direction, offsets, outer tangents of circles.

#include "hostapi/curve_queries.h"

#include <gtest/gtest.h>

#include <cmath>

#include "host/inspect.h"
#include "hostapi/api2d.h"

#include "fragment_fixture.h"

namespace {

class CurveQueries : public FragmentFixture {
 protected:
  // Draws a curve through the points, with style 1. Points go to whichever object was opened last,
  // so nothing else may be drawn between the opening call and EndObj, which returns the new
  // reference. If the opening is refused the result is 0, which the queries treat as no curve.
  static dt::reference Poly(std::initializer_list<dt::MathPoint> points, bool closed = false, bool smooth = false) {
    if (!(smooth ? dt::Bezier(closed, 1) : dt::Polyline(closed, 1))) return 0;
    for (const auto& p : points) dt::Point(p.x, p.y, 1);
    return dt::EndObj();
  }
};

TEST_F(CurveQueries, CrossingsComeInTheOrderOfTheFirstCurve) {
  const dt::reference zigzag = Poly({{0, 0}, {10, 10}, {20, 0}, {30, 10}});
  // The zigzag meets y = 5 at x = 5, 15 and 25. This segment runs from right to left, so with it
  // as the first curve the same crossings start at 25.
  const dt::reference level = dt::LineSeg(30, 5, -5, 5, 1);
  std::vector<dt::MathPoint> points;
  ASSERT_EQ(dt::IntersectCurvCurv(zigzag, level, points), 3);
  EXPECT_NEAR(points[0].x, 5, 1e-9);
  EXPECT_NEAR(points[2].x, 25, 1e-9);
  ASSERT_EQ(dt::IntersectCurvCurv(level, zigzag, points), 3);
  EXPECT_NEAR(points[0].x, 25, 1e-9);
  // A crossing at a joint of two pieces counts once; curves apart give none.
  EXPECT_EQ(dt::IntersectCurvCurv(zigzag, dt::LineSeg(10, 0, 10, 20, 1), points), 1);
  EXPECT_EQ(dt::IntersectCurvCurv(zigzag, dt::LineSeg(0, 50, 30, 50, 1), points), 0);
  EXPECT_EQ(dt::IntersectCurvCurv(zigzag, 0, points), 0);
  // An arc against a smooth curve.
  const dt::reference arc = dt::ArcByAngle(0, 0, 10, 0, 180, 1, 1);
  // The smooth curve stays near y = 5 to 6 and ends at x = -20 and 20, outside the radius of 10,
  // so it cuts the upper half circle once on each side.
  EXPECT_EQ(dt::IntersectCurvCurv(arc, Poly({{-20, 5}, {0, 6}, {20, 5}}, false, true), points), 2);
}

TEST_F(CurveQueries, RunningDirectionAtAPoint) {
  double angle = 0;
  // The point (10.2, 6) is off the curve. The closest piece is the vertical one at x = 10, running
  // upwards, hence 90 degrees.
  ASSERT_TRUE(dt::CurveTangentAngle(Poly({{0, 0}, {10, 0}, {10, 10}}), 10.2, 6, angle));
  EXPECT_NEAR(angle, 90, 1e-9);
  ASSERT_TRUE(dt::CurveTangentAngle(dt::Circle(0, 0, 5, 1), 0, 5, angle));
  EXPECT_NEAR(angle, 180, 1e-9);  // counter-clockwise at the top
  EXPECT_FALSE(dt::CurveTangentAngle(0, 0, 0, angle));
}

TEST_F(CurveQueries, OffsetGoesInsideACounterClockwiseCurve) {
  const dt::reference square = Poly({{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true);
  // The third argument picks the side: 0 gives the inside of this counter-clockwise square, 1 in
  // the later call gives the outside. At distance 1 the corner (0, 0) moves to (1, 1) and (10, 10)
  // to (9, 9).
  const dt::reference inner = dt::OffsetCurve(square, 1, 0, 1);
  ASSERT_NE(inner, 0);
  const auto* o = host::inspect::FindObject(inner);
  const auto& c = std::get<host::CurveData>(o->data);
  ASSERT_EQ(c.points.size(), 4u);
  EXPECT_TRUE(c.closed);
  EXPECT_NEAR(c.points[0].x, 1, 1e-9);
  EXPECT_NEAR(c.points[0].y, 1, 1e-9);
  EXPECT_NEAR(c.points[2].x, 9, 1e-9);
  // A smooth circle-like curve keeps its distance all round.
  ASSERT_TRUE(dt::Bezier(1, 1));
  // Thirty-six points on a radius of 10 only approximate a circle, so the offset by 2 is compared
  // with 12 to within 0.01 rather than exactly.
  for (int a = 0; a < 360; a += 10) dt::Point(10 * std::cos(a * M_PI / 180), 10 * std::sin(a * M_PI / 180), 1);
  const dt::reference outer = dt::OffsetCurve(dt::EndObj(), 2, 1, 1);
  for (const auto& p : std::get<host::CurveData>(host::inspect::FindObject(outer)->data).points) {
    EXPECT_NEAR(std::hypot(p.x, p.y), 12, 0.01);
  }
  EXPECT_EQ(dt::OffsetCurve(square, 0, 0, 1), 0);
}

TEST_F(CurveQueries, OuterTangentsOfTwoCircles) {
  dt::MathPoint a[2], b[2];
  ASSERT_EQ(dt::OuterTangentsCirCir(0, 0, 5, 20, 0, 5, a, b), 2);
  EXPECT_NEAR(a[0].y, -5, 1e-9);  // right of the line from the first centre to the second
  EXPECT_NEAR(b[0].x, 20, 1e-9);
  EXPECT_NEAR(a[1].y, 5, 1e-9);
  // The centres are 5 apart, exactly the difference of the radii 10 and 5, so the two tangents
  // merge into one. At a distance of 2 the smaller circle lies wholly inside and has none.
  EXPECT_EQ(dt::OuterTangentsCirCir(0, 0, 10, 5, 0, 5, a, b), 1);  // touching inside
  EXPECT_EQ(dt::OuterTangentsCirCir(0, 0, 10, 2, 0, 5, a, b), 0);  // nested
}

}  // namespace
