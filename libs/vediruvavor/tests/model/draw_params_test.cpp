/*
 * Checks the drawing helper shared by the elements: its angle and line arithmetic, its style and
 * short-piece switches, and the outlines it draws. The arithmetic needs no document, so those
 * tests run without the fixture. The others draw into the fixture's document and ask the host for
 * the result, by reading a line's style, counting objects or testing points against a contour.
 */
#include <gtest/gtest.h>

#include "element_fixture.h"
#include "vediruvavor/elements/draw_params.h"
#include "hostapi/point_geometry.h"

namespace {

class DrawParamsTest : public ElementFixture {
 protected:
  DrawParamsTest() : ElementFixture("vent-drawparams-") {}
  static int LineStyleOf(dt::reference line) {
    dt::LineSegParam p{};
    dt::GetObjParam(line, &p, sizeof p, 0);
    return p.style;
  }
};

TEST(DrawParamsAngles, NormAngleFoldsNearlyFullTurnsToZero) {
  const struct {
    // Angles are brought into one turn first and folded afterwards: -0.5 becomes 359.5 and then 0.
    // 358.9 is far enough from the full turn to be kept, while 360.2 simply loses 360.
    double in, out;
  } cases[] = {{359.5, 0}, {-0.5, 0}, {360.2, 0.2}, {725, 5}, {358.9, 358.9}, {-90, 270}};
  for (const auto& c : cases) {
    double a = c.in;
    vent::CDrawParams::NormAngle(a);
    EXPECT_NEAR(a, c.out, 1e-9) << c.in;
  }
  double a = 270;
  vent::CDrawParams::NormAngle180(a);
  EXPECT_EQ(a, 90);
  a = 180;
  vent::CDrawParams::NormAngle180(a);
  // 180 itself is not reduced to 0; only the larger 270 loses half a turn.
  EXPECT_EQ(a, 180);
}

TEST(DrawParamsAngles, FootAndIntersection) {
  dt::MathPoint f{};
  ASSERT_TRUE(vent::CDrawParams::FootOnLine({0, 0}, {10, 0}, {4, 7}, f));
  EXPECT_NEAR(f.x, 4, 1e-9);
  EXPECT_NEAR(f.y, 0, 1e-9);
  ASSERT_TRUE(vent::CDrawParams::IntersectLines({0, 0}, {10, 10}, {10, 0}, {0, 10}, f));
  EXPECT_NEAR(f.x, 5, 1e-9);
  EXPECT_NEAR(f.y, 5, 1e-9);
  // Parallel lines have no common point, so the call reports false.
  EXPECT_FALSE(vent::CDrawParams::IntersectLines({0, 0}, {10, 0}, {0, 5}, {10, 5}, f));
}

TEST_F(DrawParamsTest, StyleModeMinusOneDrawsEveryLineInThatStyle) {
  vent::CDrawParams d;
  EXPECT_EQ(LineStyleOf(d.Line({0, 0}, {10, 0}, 3)), 3);
  d.styleMode = -1;
  EXPECT_EQ(LineStyleOf(d.Line({0, 0}, {10, 0}, 3)), -1);
}

TEST_F(DrawParamsTest, SkipShortLeavesOutZeroPieces) {
  vent::CDrawParams d;
  const std::size_t before = ObjectCount();
  EXPECT_NE(d.Line({1, 1}, {1, 1}, 1), 0);  // the host takes a zero segment
  EXPECT_EQ(ObjectCount(), before + 1);
  d.skipShort = 1;
  // A skipped piece returns reference 0, so callers that use the reference have to expect it.
  EXPECT_EQ(d.Line({1, 1}, {1, 1}, 1), 0);
  EXPECT_EQ(d.Circle({0, 0}, 0), 0);
  EXPECT_EQ(ObjectCount(), before + 1);
}

// The outlines close: a point inside a rectangle or a bend lies in the host's contour of them.
TEST_F(DrawParamsTest, RectanglesAndBendsAreClosedOutlines) {
  vent::CDrawParams d;
  const dt::reference rect = dt::NewGroup(1);
  // Width 40 is laid half to each side of the axis, so the long edges are at y = -20 and y = 20.
  // The probes at 10, 20 and 30 fall inside, on and outside the upper edge, and x = 110 lies past
  // the end.
  d.RectBetween({0, 0}, {100, 0}, 40, 1);
  dt::EndGroup();
  EXPECT_EQ(dt::PointInContour(rect, 50, 10), dt::kPointInside);
  EXPECT_EQ(dt::PointInContour(rect, 50, 20), dt::kPointOnContour);
  EXPECT_EQ(dt::PointInContour(rect, 50, 30), dt::kPointOutside);
  EXPECT_EQ(dt::PointInContour(rect, 110, 0), dt::kPointOutside);
  // A bend from (0, 0) through the corner (100, 0) up to (100, 100), width 40, inner radius 30: its
  // axis runs 50 from the centre (50, 50).
  const dt::reference bend = dt::NewGroup(1);
  // The axis radius is 30 + 40 / 2 = 50. The inner edge of the first leg is at y = 20, so (10, 30)
  // lies outside while (10, 0) is on the axis.
  d.BendPlan({0, 0}, {100, 100}, {100, 0}, 40, 30, true, 1);
  dt::EndGroup();
  EXPECT_EQ(dt::PointInContour(bend, 10, 0), dt::kPointInside);
  EXPECT_EQ(dt::PointInContour(bend, 100, 90), dt::kPointInside);
  EXPECT_EQ(dt::PointInContour(bend, 50, 50), dt::kPointOutside);  // the centre
  EXPECT_EQ(dt::PointInContour(bend, 10, 30), dt::kPointOutside);
}

}  // namespace
