// The section plane's angle, offset and side, and the mapping of points between plan and section.
#include <gtest/gtest.h>

#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/documents/section_geometry.h"

namespace {

TEST(SectionGeometry, ElementAnglesGiveSectionAnglesInTheKeptRange) {
  const struct {
    double element, section;
  } cases[] = {{0, 180},   {300, 120}, {270, 270}, {96, 96},   {180, 180},  {275, 275}, {276, 96}, {95.5, 95.5},
               // Stored past a full turn by turns in steps: the same line as within one.
               {360, 180}, {450, 270}, {540, 180}, {-90, 270}, {-270, 270}, {660, 120}, {-180, 180}};
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(vent::SectionAngle(c.element), c.section) << c.element;
}

TEST(SectionGeometry, TheOffsetIsNegativeWhenTheFootLiesBeyondHalfATurn) {
  vent::PlanPoint foot;
  EXPECT_NEAR(vent::SectionOffset({0, 100}, 180, &foot), 100, 1e-9);  // foot straight up
  EXPECT_NEAR(foot.y, 100, 1e-9);
  EXPECT_NEAR(vent::SectionOffset({0, -100}, 180), -100, 1e-9);       // foot straight down
  EXPECT_NEAR(vent::SectionOffset({-50, 7}, 270), -50, 1e-9);          // foot at 180 degrees
  EXPECT_NEAR(vent::SectionOffset({5, 5}, 45), 0, 1e-9);               // through the origin
}

TEST(SectionGeometry, NearnessCrossingAndSideOfTheLine) {
  EXPECT_TRUE(vent::PointNearLine({0, 0}, 0, {500, 1.2}));
  EXPECT_FALSE(vent::PointNearLine({0, 0}, 0, {500, 1.3}));
  // A segment across the line meets it; one stopping short by more than its length does not.
  EXPECT_TRUE(vent::SegmentCrossesLine({0, 0}, 0, {10, -5}, {10, 5}));
  EXPECT_TRUE(vent::SegmentCrossesLine({0, 0}, 0, {10, -0.05}, {10, 10}));  // within the slack
  EXPECT_FALSE(vent::SegmentCrossesLine({0, 0}, 0, {10, 11}, {10, 20}));
  EXPECT_FALSE(vent::SegmentCrossesLine({0, 0}, 0, {0, 5}, {10, 5}));    // parallel
  EXPECT_EQ(vent::SideOfLine({0, 0}, 180, {10, -3}), 1);  // left of a line pointing to -x
  EXPECT_EQ(vent::SideOfLine({0, 0}, 180, {10, 3}), -1);
  EXPECT_EQ(vent::SideOfLine({0, 0}, 180, {10, 0.05}), 0);
}

TEST(SectionGeometry, APointGoesIntoTheSectionAndBack) {
  for (const double angle : {96.0, 120.0, 180.0, 270.0, 45.0, 0.0, 300.0}) {
    for (const bool reversed : {true, false}) {
      double x = 1200, y = -340, z = 3000;
      vent::ToSection(angle, reversed, x, y, z);
      EXPECT_DOUBLE_EQ(y, 3000) << angle;  // the height is the section's y
      vent::ToPlan(angle, reversed, x, y, z);
      EXPECT_NEAR(x, 1200, 1e-9) << angle;
      EXPECT_NEAR(y, -340, 1e-9) << angle;
      EXPECT_NEAR(z, 3000, 1e-9) << angle;
    }
  }
  double x = 1000, y = 100, z = 3000;
  vent::ToSection(180, true, x, y, z);  // along the plane from the far side
  EXPECT_NEAR(x, 1000, 1e-9);
  EXPECT_NEAR(z, -100, 1e-9);
}

// The section of a line seen from one side: the angle it is kept at, the x the section gives two
// plan points, for every angle the picked element may have stored (within a turn or past it).
TEST(SectionGeometry, OneSideGivesOneDrawingWhateverTheStoredAngle) {
  struct Seen {
    double angle;
    double x1, x2;  // the section's x of plan points (0, 0) and (100, 0)
  };
  const auto section = [](double stored, int side) {
    double angle = vent::SectionAngle(stored);
    if (side == -1) angle = vent::DegreesInTurn(angle + 180);
    const bool reversed = vent::SectionXReversed(angle, side);
    Seen seen{angle, 0, 0};
    double x = 0, y = 0, z = 0;
    vent::ToSection(angle, reversed, x, y, z);
    seen.x1 = x;
    x = 100, y = 0, z = 0;
    vent::ToSection(angle, reversed, x, y, z);
    seen.x2 = x;
    return seen;
  };
  for (const int side : {1, -1}) {
    const Seen base = section(0, side);
    EXPECT_DOUBLE_EQ(base.angle, side == 1 ? 180 : 0);
    for (const double stored : {180.0, 360.0, 540.0, -180.0, 720.0}) {
      const Seen seen = section(stored, side);
      SCOPED_TRACE("stored " + std::to_string(stored) + ", side " + std::to_string(side));
      EXPECT_DOUBLE_EQ(seen.angle, base.angle);
      EXPECT_NEAR(seen.x1, base.x1, 1e-9);
      EXPECT_NEAR(seen.x2, base.x2, 1e-9);
    }
  }
  // The two sides are each other's mirror images: the viewer's right is the sheet's x.
  EXPECT_NEAR(section(0, 1).x2 - section(0, 1).x1, 100, 1e-9);   // looking north at a line along x
  EXPECT_NEAR(section(0, -1).x2 - section(0, -1).x1, -100, 1e-9);
}

TEST(SectionGeometry, OnlyAnOldSectionStoredBelowNinetyFromTheFrontRunsAlongItsAngle) {
  EXPECT_TRUE(vent::SectionXReversed(180, 1));
  EXPECT_TRUE(vent::SectionXReversed(96, 1));
  EXPECT_TRUE(vent::SectionXReversed(0, -1));
  EXPECT_TRUE(vent::SectionXReversed(300, -1));
  EXPECT_TRUE(vent::SectionXReversed(360, -1));  // kept past a turn by an older run
  EXPECT_FALSE(vent::SectionXReversed(0, 1));    // made by an older run from an angle read at 360
  EXPECT_FALSE(vent::SectionXReversed(40, 0));   // a record without a direction is of side 1
}

TEST(SectionGeometry, AnglesApartAroundTheCircle) {
  EXPECT_DOUBLE_EQ(vent::AngleGap(360, 0), 0);
  EXPECT_NEAR(vent::AngleGap(359.8, 0.1), 0.3, 1e-9);
  EXPECT_DOUBLE_EQ(vent::AngleGap(90, 450), 0);
  EXPECT_DOUBLE_EQ(vent::AngleGap(10, 190), 180);
  EXPECT_DOUBLE_EQ(vent::AngleGap(-90, 90), 180);
}

}  // namespace
