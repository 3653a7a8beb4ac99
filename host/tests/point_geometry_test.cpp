#include <gtest/gtest.h>

#include "hostapi/automation.h"
#include "hostapi/point_geometry.h"

namespace {

TEST(PointGeometry, RotateTurnsAboutTheCentre) {
  double x = 0, y = 10;
  dt::Rotate(x, y, 0, 0, 90);
  EXPECT_NEAR(x, -10, 1e-12);
  EXPECT_NEAR(y, 0, 1e-12);
  x = 12, y = 5;
  dt::Rotate(x, y, 2, 5, 180);
  EXPECT_NEAR(x, -8, 1e-12);
  EXPECT_NEAR(y, 5, 1e-12);
  // The automation's mathematics object answers with the same turn.
  const auto maths = dt::automation::CreateDraftonObject()->Mathematic2D();
  double ox = 0, oy = 0;
  ASSERT_TRUE(maths->RotatePoint(0, 10, 0, 0, 90, ox, oy));
  EXPECT_NEAR(ox, -10, 1e-12);
  EXPECT_NEAR(oy, 0, 1e-12);
}

TEST(PointGeometry, SegmentAndCircleGivePointsAlongTheSegment) {
  dt::MathPoint p[2];
  // Through the whole circle: the point near the first end first, whichever way the segment runs.
  ASSERT_EQ(dt::IntersectLinSCir(-10, 0, 10, 0, 0, 0, 5, p), 2);
  EXPECT_NEAR(p[0].x, -5, 1e-9);
  EXPECT_NEAR(p[1].x, 5, 1e-9);
  ASSERT_EQ(dt::IntersectLinSCir(10, 0, -10, 0, 0, 0, 5, p), 2);
  EXPECT_NEAR(p[0].x, 5, 1e-9);
  // From outside to the centre: one point.
  ASSERT_EQ(dt::IntersectLinSCir(-3, 4, 0, 0, 1, 0, 5, p), 1);
  EXPECT_NEAR((p[0].x - 1) * (p[0].x - 1) + p[0].y * p[0].y, 25, 1e-9);
  EXPECT_LT(p[0].x, 0);
  // Short of the circle: none.
  EXPECT_EQ(dt::IntersectLinSCir(0, 0, 1, 0, 0, 0, 5, p), 0);
}

}  // namespace
