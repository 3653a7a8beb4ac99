#include <gtest/gtest.h>

#include <cmath>

#include "hostapi/line_circle_geometry.h"

namespace {

double Dist(dt::MathPoint a, dt::MathPoint b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(LineCircleGeometry, FilletsComeInTheDocumentedOrderAndTouchBothCurves) {
  // Circle r 20 at the origin, the line y = 8 running to +x, fillet radius 28.
  dt::LineCircleCoupling c[8];
  const int n = dt::dtCouplingLineCircle(0, 0, 20, 0, 8, 0, 28, c);
  ASSERT_EQ(n, 4) << "the inner fillets would need a centre 8 from the circle's";
  for (int i = 0; i < n; ++i) {
    EXPECT_NEAR(Dist(c[i].centre, c[i].onLine), 28, 1e-9) << i;
    EXPECT_NEAR(c[i].onLine.y, 8, 1e-9) << i;
    EXPECT_NEAR(Dist(c[i].onCircle, {0, 0}), 20, 1e-9) << i;
    EXPECT_NEAR(Dist(c[i].centre, c[i].onCircle), 28, 1e-9) << i;
  }
  // 1-2 left of the line (above), outside: centre distance 48, the greater x first.
  EXPECT_NEAR(c[0].centre.y, 36, 1e-9);
  EXPECT_NEAR(c[0].centre.x, std::sqrt(48.0 * 48 - 36 * 36), 1e-9);
  EXPECT_LT(c[1].centre.x, 0);
  // Then right of the line (below), outside.
  EXPECT_NEAR(c[2].centre.y, 8 - 28, 1e-9);
  EXPECT_NEAR(Dist(c[2].centre, {0, 0}), 48, 1e-9);

  // A line through the centre: all eight, outside and inside on each side.
  ASSERT_EQ(dt::dtCouplingLineCircle(0, 0, 20, 0, 0, 0, 5, c), 8);
  const double reach[8] = {25, 25, 15, 15, 25, 25, 15, 15};
  for (int i = 0; i < 8; ++i) {
    EXPECT_NEAR(Dist(c[i].centre, {0, 0}), reach[i], 1e-9) << i;
    EXPECT_NEAR(c[i].centre.y, i < 4 ? 5 : -5, 1e-9) << i;
    EXPECT_NEAR(Dist(c[i].onCircle, {0, 0}), 20, 1e-9) << i;
    EXPECT_NEAR(Dist(c[i].centre, c[i].onCircle), 5, 1e-9) << i;
  }
}

TEST(LineCircleGeometry, FilletsTheGeometryDoesNotAllowAreLeftOut) {
  dt::LineCircleCoupling c[8];
  // A line far from the circle: only the fillets reaching it from its near side remain.
  EXPECT_EQ(dt::dtCouplingLineCircle(0, 0, 5, 0, 100, 0, 2, c), 0);
  EXPECT_EQ(dt::dtCouplingLineCircle(0, 0, 5, 0, 0, 0, 0, c), 0) << "zero radius";
  // Equal radii: no inner fillet; a line through the centre gives two outer ones per side.
  EXPECT_EQ(dt::dtCouplingLineCircle(0, 0, 5, 0, 0, 0, 5, c), 4);
}

TEST(LineCircleGeometry, SegmentCutWithALine) {
  dt::MathPoint p{};
  ASSERT_EQ(dt::IntersectLinSLine(0, -5, 10, 5, 0, 0, 0, p), 1);
  EXPECT_NEAR(p.x, 5, 1e-12);
  EXPECT_NEAR(p.y, 0, 1e-12);
  EXPECT_EQ(dt::IntersectLinSLine(0, 1, 10, 5, 0, 0, 0, p), 0) << "the crossing lies off the segment";
  EXPECT_EQ(dt::IntersectLinSLine(0, 1, 10, 1, 0, 0, 0, p), 0) << "parallel";
}

}  // namespace
