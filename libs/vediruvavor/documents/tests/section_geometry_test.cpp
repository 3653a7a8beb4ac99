// The section plane's angle, offset and side, and the mapping of points between plan and section.
#include <gtest/gtest.h>

#include "vediruvavor/documents/section_geometry.h"

namespace {

TEST(SectionGeometry, ElementAnglesGiveSectionAnglesInTheKeptRange) {
  const struct {
    double element, section;
  } cases[] = {{0, 180}, {300, 120}, {270, 270}, {96, 96}, {180, 180}, {275, 275}, {276, 96}, {95.5, 95.5}};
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
  for (const double angle : {96.0, 120.0, 180.0, 270.0, 45.0}) {
    double x = 1200, y = -340, z = 3000;
    vent::ToSection(angle, x, y, z);
    EXPECT_DOUBLE_EQ(y, 3000) << angle;  // the height is the section's y
    vent::ToPlan(angle, x, y, z);
    EXPECT_NEAR(x, 1200, 1e-9) << angle;
    EXPECT_NEAR(y, -340, 1e-9) << angle;
    EXPECT_NEAR(z, 3000, 1e-9) << angle;
  }
  double x = 1000, y = 100, z = 3000;
  vent::ToSection(180, x, y, z);  // along the plane from the far side
  EXPECT_NEAR(x, 1000, 1e-9);
  EXPECT_NEAR(z, -100, 1e-9);
}

}  // namespace
