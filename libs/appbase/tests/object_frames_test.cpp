/*
 * Checks the frame points, angle comparison and point offsets with numbers that can be followed by
 * hand. The frame tests need no document; the offset test draws on the attached one.
 */
#include "geometry/object_frames.h"

#include <gtest/gtest.h>

#include "appbase_test_support.h"

namespace appbase {
namespace {

TEST(ObjectFrames, PointsRoundAFrameAndItsOuterFrame) {
  PointRec p[20] = {};
  double ox = 0, oy = 0, ow = 0, oh = 0;
  ASSERT_TRUE(ComputeGabaritPoints(5, 6, 1, false, true, 0, 0, 0, 40, 20, ox, oy, ow, oh, p, 20, true));
  // Points 0 to 8 run round the frame and close on the first, 9 is the centre, and 10 to 18 do the
  // same for the outer frame.
  EXPECT_EQ(p[8].x, p[0].x);
  EXPECT_EQ(p[8].y, p[0].y);
  EXPECT_EQ(p[18].x, p[10].x);
  EXPECT_EQ(p[18].y, p[10].y);
  EXPECT_NEAR(p[9].x, 20, 1e-9);  // the centre
  EXPECT_NEAR(p[9].y, 10, 1e-9);
  EXPECT_NEAR(p[4].x, 40, 1e-9);  // the far corner
  EXPECT_NEAR(p[4].y, 20, 1e-9);
  // Square margins 5 and 6 both become 5.
  EXPECT_NEAR(ox, -5, 1e-9);
  EXPECT_NEAR(oy, -5, 1e-9);
  // 40 plus a margin of 5 on both sides.
  EXPECT_NEAR(ow, 50, 1e-9);
  EXPECT_NEAR(oh, 30, 1e-9);
  EXPECT_NEAR(p[14].x, 45, 1e-9);
  EXPECT_NEAR(p[14].y, 25, 1e-9);

  // Margins only 0.05 apart aren't levelled, so the height is 30.1.
  ASSERT_TRUE(ComputeGabaritPoints(5, 5.05, 1, false, true, 0, 0, 0, 40, 20, ox, oy, ow, oh, p, 20, true));
  EXPECT_NEAR(oh, 20 + 2 * 5.05, 1e-9);

  PointRec inner[10] = {};
  ox = 99;
  // Without an outer frame ten points are enough. Turned by 90 degrees, the corner (40, 0) lands
  // on (0, 40).
  ASSERT_TRUE(ComputeGabaritPoints(5, 5, 1, false, false, 0, 0, 90, 40, 20, ox, oy, ow, oh, inner, 10, true));
  EXPECT_EQ(ox, 99);  // no outer frame
  EXPECT_NEAR(inner[2].x, 0, 1e-9);
  EXPECT_NEAR(inner[2].y, 40, 1e-9);
}

TEST(ObjectFrames, AnglesWithinATenthAreTheSame) {
  double a = 359.95, b = 0;
  EXPECT_TRUE(SameAngle(a, b));
  // 359.95 is 0.05 short of a full turn, and a match overwrites the first angle with the second.
  EXPECT_EQ(a, 0);
  double c = 10, d = 10.2;
  EXPECT_FALSE(SameAngle(c, d));
}

using OffsetTest = testing::AppbaseTest;

TEST_F(OffsetTest, TinyAmountsAreSkippedAndNegativeOnesGoBack) {
  NewSheet();
  ASSERT_TRUE(AttachActiveDocument());
  double x = 0, y = 0;
  OffsetPoint(GetDocument2D(), 1, 1, 0, 0.0005, -2, x, y);
  EXPECT_DOUBLE_EQ(x, 1);
  EXPECT_NEAR(y, -1, 1e-12);
  OffsetPoint(GetDocument2D(), 0, 0, 90, -3, 0, x, y);
  EXPECT_NEAR(x, 0, 1e-12);
  // At 90 degrees, -3 along the turned x axis leads down the sheet.
  EXPECT_NEAR(y, -3, 1e-12);
}

}  // namespace
}  // namespace appbase
