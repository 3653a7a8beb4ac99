#include <gtest/gtest.h>

#include <cmath>
#include <variant>

#include "host/inspect.h"
#include "hostapi/api2d.h"

#include "fragment_fixture.h"

namespace {

using HostGeometry = FragmentFixture;

TEST_F(HostGeometry, CurveAndLineMeetAlongTheLine) {
  ASSERT_TRUE(dt::Bezier(0, 1));
  for (int i = 0; i <= 8; ++i) dt::Point(i * 10, 20 * std::sin(i * M_PI / 4), 0);
  const dt::reference curve = dt::EndObj();
  ASSERT_NE(curve, 0);
  std::vector<dt::MathPoint> hits;
  // A horizontal line through y = 0 meets the wave at its zeros, ordered along the line.
  ASSERT_EQ(dt::IntersectCurvLin(curve, 100, 0, 180, hits), 3);
  for (std::size_t i = 1; i < hits.size(); ++i) EXPECT_LT(hits[i].x, hits[i - 1].x);
  EXPECT_NEAR(hits.front().x, 80, 1e-6);
  // A vertical line through a curve point meets it there.
  EXPECT_EQ(dt::IntersectCurvLin(curve, 20, -50, 90, hits), 1);
  EXPECT_NEAR(hits[0].y, 20, 1e-6);
}

TEST_F(HostGeometry, LengthsAndDivisionsOfCurves) {
  const dt::reference arc = dt::ArcByAngle(0, 0, 10, 0, 90, 1, 1);
  EXPECT_NEAR(dt::CurveLength(arc), 5 * M_PI, 1e-9);
  const dt::reference seg = dt::LineSeg(0, 0, 30, 40, 1);
  EXPECT_NEAR(dt::CurveLength(seg), 50, 1e-12);
  std::vector<dt::MathPoint> pts;
  ASSERT_TRUE(dt::CurvePoints(seg, 5, pts));
  ASSERT_EQ(pts.size(), 6u);
  EXPECT_NEAR(pts[1].x, 6, 1e-9);
  EXPECT_NEAR(pts[5].y, 40, 1e-9);
  ASSERT_TRUE(dt::Bezier(0, 1));
  dt::Point(0, 0, 0);
  dt::Point(50, 0, 0);
  const dt::reference straight = dt::EndObj();
  EXPECT_NEAR(dt::CurveLength(straight), 50, 1e-9);
}

TEST_F(HostGeometry, AreaOfAClosedGroupCountsItsArcs) {
  // A slot: two half circles of radius 10 joined by two segments of 40, drawn in no particular order.
  const dt::reference group = dt::NewGroup(0);
  dt::LineSeg(40, 10, 0, 10, 1);
  dt::ArcByAngle(40, 0, 10, -90, 90, 1, 1);
  dt::LineSeg(0, -10, 40, -10, 1);
  dt::ArcByAngle(0, 0, 10, 90, 270, 1, 1);
  dt::EndGroup();
  EXPECT_NEAR(dt::GroupArea(group), 40 * 20 + M_PI * 100, 1e-9);

  const dt::reference open = dt::NewGroup(0);
  dt::LineSeg(0, 0, 10, 0, 1);
  dt::LineSeg(10, 0, 10, 10, 1);
  dt::EndGroup();
  EXPECT_EQ(dt::GroupArea(open), 0) << "an open contour encloses nothing";

  const dt::reference disc = dt::NewGroup(0);
  dt::Circle(5, 5, 2, 1);
  dt::EndGroup();
  EXPECT_NEAR(dt::GroupArea(disc), 4 * M_PI, 1e-12);
}

TEST_F(HostGeometry, HatchAtAPointFindsTheAreaAroundIt) {
  dt::LineSeg(0, 0, 100, 0, 1);
  dt::LineSeg(100, 0, 100, 50, 1);
  dt::LineSeg(100, 50, 0, 50, 1);
  dt::LineSeg(0, 50, 0, 0, 1);
  dt::LineSeg(50, -10, 50, 60, 1);  // splits the rectangle
  const dt::reference hatch = dt::HatchByPoint(75, 25, 45, 3);
  ASSERT_NE(hatch, 0);
  const auto* o = host::inspect::FindObject(hatch);
  const auto& h = std::get<host::HatchData>(o->data);
  double minX = 1e9;
  for (const auto& b : h.boundary) minX = std::min({minX, b.segment.a.x, b.segment.b.x});
  EXPECT_NEAR(minX, 50, 1e-9) << "the hatch stops at the dividing line";
  EXPECT_EQ(dt::HatchByPoint(200, 200, 45, 3), 0) << "nothing encloses a point outside";
}

TEST_F(HostGeometry, FilletsComeInTheirDocumentedOrder) {
  // Corner of the x axis (first line) and the y axis (second): u1 x u2 > 0.
  dt::Coupling c[4];
  ASSERT_EQ(dt::CouplingLineLine(0, 0, 0, 0, 0, 90, 5, c), 4);
  EXPECT_NEAR(c[0].centre.x, 5, 1e-9);  // left of the first, right of the second
  EXPECT_NEAR(c[0].centre.y, 5, 1e-9);
  EXPECT_NEAR(c[1].centre.x, -5, 1e-9);
  EXPECT_NEAR(c[1].centre.y, -5, 1e-9);
  EXPECT_NEAR(c[2].centre.x, -5, 1e-9);  // left of both
  EXPECT_NEAR(c[2].centre.y, 5, 1e-9);
  EXPECT_NEAR(c[3].centre.x, 5, 1e-9);
  EXPECT_NEAR(c[3].centre.y, -5, 1e-9);
  EXPECT_NEAR(c[0].onFirst.x, 5, 1e-9);
  EXPECT_NEAR(c[0].onSecond.y, 5, 1e-9);
  EXPECT_EQ(dt::CouplingLineLine(0, 0, 0, 0, 5, 180, 5, c), 0) << "parallel lines";

  dt::MathPoint p[2];
  ASSERT_EQ(dt::IntersectCirLin(0, 0, 5, 0, 0, 0, p), 2);
  EXPECT_NEAR(p[0].x, 5, 1e-9) << "on a horizontal chord the right point first";
  ASSERT_EQ(dt::IntersectCirLin(0, 0, 5, 3, 0, 90, p), 2);
  EXPECT_NEAR(p[0].y, 4, 1e-9) << "the higher point first";
  ASSERT_EQ(dt::TanLinePointCircle(0, -10, 0, 0, 5, p), 2);
  EXPECT_GT(p[0].x, 0) << "looking from the point to the centre, the right one first";
}

}  // namespace
