/*
 * Checks the geometry a user's point goes through: snapping onto a nearby segment or arc, and
 * conversion between the sheet and the local system set by Mtr. SnapToObject changes its arguments
 * in place and tells by its result whether it did. A last test covers the codes at the start of
 * drawn texts.
 */
#include <gtest/gtest.h>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/local_points.h"
#include "hostapi/object_snap.h"

#include "sheet_fixture.h"

namespace {

class ObjectSnap : public SheetFixture {};

TEST_F(ObjectSnap, APointWithinAMillimetreGoesOntoTheNearestSegmentOrArc) {
  dt::LineSeg(0, 0, 100, 0, 1);
  dt::ArcByAngle(200, 0, 50, 0, 90, 1, 1);  // the quarter from (250, 0) to (200, 50)
  double x = 40, y = 0.6;
  ASSERT_TRUE(dt::SnapToObject(x, y));
  EXPECT_NEAR(x, 40, 1e-9);
  EXPECT_NEAR(y, 0, 1e-9);
  // The point is 0.8 outside the arc at 0.7 radians, about 40 degrees and so within the quarter.
  // Snapping brings its distance from the centre back to 50.
  x = 200 + 50.8 * std::cos(0.7), y = 50.8 * std::sin(0.7);
  ASSERT_TRUE(dt::SnapToObject(x, y));
  EXPECT_NEAR(std::hypot(x - 200, y), 50, 1e-9);
  // Farther than a millimetre, or beside the arc's swept part: unchanged.
  x = 40, y = 1.5;
  EXPECT_FALSE(dt::SnapToObject(x, y));
  EXPECT_EQ(y, 1.5);
  // Only 0.5 from the full circle, but at -90 degrees, where the arc is not drawn; its ends are
  // far away.
  x = 200, y = -50.5;
  EXPECT_FALSE(dt::SnapToObject(x, y));
}

TEST_F(ObjectSnap, PointsGoIntoTheLocalSystemAndBack) {
  dt::Mtr(100, 50, 90, 1.0);
  // A quarter turn takes (10, 0) to (0, 10), and the origin at (100, 50) makes it (100, 60).
  const dt::MathPoint sheet = dt::PointToSheet(10, 0);
  EXPECT_NEAR(sheet.x, 100, 1e-9);
  EXPECT_NEAR(sheet.y, 60, 1e-9);
  const dt::MathPoint local = dt::PointToLocal(sheet.x, sheet.y);
  EXPECT_NEAR(local.x, 10, 1e-9);
  EXPECT_NEAR(local.y, 0, 1e-9);
  dt::DeleteMtr();
  // With no local system left, a point passes through unchanged.
  const dt::MathPoint plain = dt::PointToLocal(3, 4);
  EXPECT_EQ(plain.x, 3);
  EXPECT_EQ(plain.y, 4);
}

}  // namespace

#include "host/render/text_codes.h"

namespace {

// A code is an ampersand and one digit at the very start, and a space after it goes too. Codes
// further on, and an ampersand alone, stay as text.
TEST(TextCodes, ALeadingTextCodeIsNotDrawn) {
  using host::render::WithoutLeadingCode;
  EXPECT_EQ(WithoutLeadingCode("&2 D"), "D");
  EXPECT_EQ(WithoutLeadingCode("&2A"), "A");
  EXPECT_EQ(WithoutLeadingCode("&23"), "&23");  // no code: the code is one digit
  EXPECT_EQ(WithoutLeadingCode("L &2"), "L &2");
  EXPECT_EQ(WithoutLeadingCode("&"), "&");
}

}  // namespace
