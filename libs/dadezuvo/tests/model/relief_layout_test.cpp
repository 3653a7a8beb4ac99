#include <numbers>
#include <utility>

#include <gtest/gtest.h>

#include "dadezuvo/pointcalc/point_method.h"
#include "dadezuvo/pointcalc/profile_sketch.h"
#include "dadezuvo/pointcalc/relief_setup.h"
#include "dadezuvo/pointcalc/result_layout.h"

namespace dadezuvo {
namespace {

TEST(ReliefLayoutTest, SurfaceSetUpAndGrids) {
  EXPECT_EQ(SurfaceSetupOf(surface::kWork).specStyle, 900);
  EXPECT_EQ(SurfaceSetupOf(surface::kWallX0).specSection, 20);
  EXPECT_EQ(SurfaceSetupOf(surface::kWallX0).verticalSign, -1);
  EXPECT_EQ(SurfaceSetupOf(surface::kCeiling).levelOffset, LevelOffset::kTop);
  EXPECT_EQ(SurfaceSetupOf(surface::kWallXA).cutPlane, 3);
  EXPECT_EQ(HorizontalOffset(surface::kWork, 800, 4000), 0);
  EXPECT_EQ(HorizontalOffset(surface::kCeiling, 800, 4000), -4000);
  EXPECT_EQ(HorizontalOffset(surface::kWallYB, 800, 4000), -800);
  CParamCalc params;
  params.nScale1 = 1, params.nScale2 = 10, params.nScale3 = 1000;
  EXPECT_EQ(VerticalScale(surface::kWallY0, params, 0.02), 0.2);
  EXPECT_EQ(VerticalScale(surface::kCeiling, params, 0.02), 20);

  struct Case {
    int s;
    bool reversed;
    int rowAxis, colAxis, rows, cols;
  } cases[] = {{surface::kWork, true, axis::kX, axis::kY, 11, 9},
               {surface::kCeiling, true, axis::kXReversed, axis::kYReversed, 11, 9},
               {surface::kCeiling, false, axis::kX, axis::kY, 11, 9},
               {surface::kWallY0, true, axis::kX, axis::kZ, 11, 7},
               {surface::kWallYB, true, axis::kXReversed, axis::kZ, 11, 7},
               {surface::kWallX0, true, axis::kY, axis::kZ, 9, 7},
               {surface::kWallXA, true, axis::kYReversed, axis::kZ, 9, 7},
               {surface::kWallXA, false, axis::kY, axis::kZ, 9, 7}};
  for (const Case& c : cases) {
    const SurfaceGridAxes g = GetSurfaceGrid(c.s, c.reversed, 11, 9, 7);
    EXPECT_EQ(g.rowAxis, c.rowAxis) << c.s;
    EXPECT_EQ(g.colAxis, c.colAxis) << c.s;
    EXPECT_EQ(g.Points(), c.rows * c.cols) << c.s;
  }
}

TEST(ReliefLayoutTest, RowProfileIsClosedBelowItsBase) {
  const ProfileSketch p = MakeProfileSketch({0, 500, 1000}, {100, 300, 200}, -800, -1, -1, 2, false);
  ASSERT_EQ(p.curve.size(), 3u);
  EXPECT_EQ(p.curve[0].x, 800);
  EXPECT_EQ(p.curve[0].y, -200);
  EXPECT_EQ(p.curve[2].x, -200);
  EXPECT_EQ(p.curve[1].y, -600);
  ASSERT_EQ(p.closing.size(), 4u);
  EXPECT_EQ(p.closing[1].x, -200);
  EXPECT_EQ(p.closing[1].y, 0.5);  // the base is not scaled
  EXPECT_EQ(p.closing[2].x, 800);
  EXPECT_EQ(p.closing[3].y, p.curve[0].y);
  EXPECT_TRUE(MakeProfileSketch({0, 1}, {5}, 0, 1, 1, 1, true).curve.empty());
}

TEST(ReliefLayoutTest, SideWallMarksTurnWithTheRoom) {
  struct Case {
    double angle, side;
  } cases[] = {{45, -90}, {90, -90}, {0, 90}, {180, 90}, {0.005, 90}, {270, 90}, {135, -90}};
  for (const Case& c : cases) {
    const auto marks = WallMarks(6000, 4000, 500, 200, c.angle);
    EXPECT_EQ(marks[1].angle, c.side) << c.angle;
    EXPECT_EQ(marks[3].angle, c.side) << c.angle;
  }
  const auto marks = WallMarks(6000, 4000, 500, 200, 45);
  EXPECT_EQ(marks[0].angle, 0);
  EXPECT_EQ(marks[2].angle, 0);
  EXPECT_DOUBLE_EQ(marks[0].x, 2750);
  EXPECT_DOUBLE_EQ(marks[0].y, 44);
  EXPECT_DOUBLE_EQ(marks[2].y, 4000 - 200 + 35.2);
  EXPECT_DOUBLE_EQ(marks[1].x, 6000 - 220);
  EXPECT_DOUBLE_EQ(marks[1].y, 2250);  // turned by −90: half a width more along the side
}

// Every wall mark reads from the bottom or the right of the sheet, whatever the room's and the view's
// angles: one that would read upside down stands turned half round in the same box.
TEST(ReliefLayoutTest, WallMarksReadUprightOnTheSheet) {
  const double w = 500, h = 200;
  const auto centre = [&](const WallMark& m) {
    const double r = m.angle * std::numbers::pi / 180;
    return std::pair{m.x + (w * std::cos(r) - h * std::sin(r)) / 2, m.y + (w * std::sin(r) + h * std::cos(r)) / 2};
  };
  const auto plain = WallMarks(6000, 4000, w, h, 0);
  for (const double room : {0.0, 30.0, 90.0, 150.0, 180.0, 200.0, 270.0, 330.0})
    for (const double view : {0.0, 30.0, 90.0, 180.0, 270.0, -90.0, 450.0}) {
      const auto marks = WallMarks(6000, 4000, w, h, room, view);
      for (const WallMark& m : marks) EXPECT_FALSE(ReadsUpsideDown(room + view + m.angle)) << room << " " << view;
      if (room == 0) {
        // Only the way a mark reads changes: a length mark turned over keeps its box.
        for (const std::size_t n : {0u, 2u}) {
          EXPECT_NEAR(centre(marks[n]).first, centre(plain[n]).first, 1e-9) << view;
          EXPECT_NEAR(centre(marks[n]).second, centre(plain[n]).second, 1e-9) << view;
        }
      }
    }
}

TEST(ReliefLayoutTest, ResultViewFitsTheSheetField) {
  // A 6 x 4 m floor on a 1:50 plan (J = 0.02): sides of 175 mm or more are fitted to the field.
  const ResultView floor = ResultViewLayout(surface::kWork, 6000, 4000, 3200, 800, 0.02);
  EXPECT_NEAR(floor.scale, 175.0 / 6000 / 0.02, 1e-12);
  EXPECT_NEAR(floor.width, 175, 1e-9);
  EXPECT_NEAR(floor.height, 175.0 * 4000 / 6000, 1e-9);
  EXPECT_NEAR(floor.originX, (185 - 175) / 2.0 + 20, 1e-9);
  EXPECT_NEAR(floor.originY, (175 - floor.height) / 2 + 100, 1e-9);
  // Sides below 175 are drawn at the plan's scale.
  const ResultView small = ResultViewLayout(surface::kCeiling, 150, 100, 3200, 800, 0.5);
  EXPECT_NEAR(small.width, 75, 1e-9);
  EXPECT_NEAR(small.height, 50, 1e-9);
  EXPECT_NEAR(small.originX, (185 - 75) / 2.0 + 20, 1e-9);
  // A wall: the longer side by the height above the working surface; sizes of 175 or more scale.
  const ResultView wall = ResultViewLayout(surface::kWallX0, 6000, 4000, 3200, 800, 1);
  EXPECT_NEAR(wall.scale, 175.0 / 6000, 1e-12);
  EXPECT_NEAR(wall.width, 175, 1e-9);
  EXPECT_NEAR(wall.height, 2400 * 175.0 / 6000, 1e-9);
  EXPECT_EQ(ResultViewLayout(surface::kWork, 0, 4000, 3200, 800, 1).scale, 0);
}

TEST(ReliefLayoutTest, ResultTableValues) {
  EXPECT_EQ(ResultTableValues(300, 97, 250.4, 420), (std::array<std::string, 5>{"300", "97", "250", "420", "2.6"}));
  EXPECT_EQ(ResultTableValues(300, -0.01, 0.5, 1)[4], "-");
  EXPECT_EQ(ResultTableValues(300, -0.01, 0.5, 1)[1], "0");
}

TEST(ReliefLayoutTest, NormTextStandsInTheMiddleOfTheRoom) {
  const TextPlace level = NormTextPlace(100, 200, 0, 6000, 4000, 10, 0.02);  // 500 mm wide on the plan
  EXPECT_NEAR(level.x, 100 + 2750, 1e-9);
  EXPECT_NEAR(level.y, 200 + 2000, 1e-9);
  EXPECT_EQ(level.angle, 0);
  // Turned by 90: the length runs up, the text stays level and centred across the width.
  const TextPlace upright = NormTextPlace(0, 0, 90, 6000, 4000, 10, 0.02);
  EXPECT_NEAR(upright.x, -2250, 1e-9);
  EXPECT_NEAR(upright.y, 3000, 1e-9);
  EXPECT_EQ(upright.angle, 0);
  const TextPlace turned = NormTextPlace(0, 0, 30, 6000, 4000, 0, 1);
  EXPECT_EQ(turned.angle, 30);
  const TextPlace kept = NormTextPlace(7, 8, 15, 0, 0, 10, 1);  // a stored place: no centring
  EXPECT_EQ(kept.x, 7);
  EXPECT_EQ(kept.angle, 15);
}

}  // namespace
}  // namespace dadezuvo
