#include "dadezuvo/group/arrangement.h"

#include <gtest/gtest.h>

#include "dadezuvo/group/group_count.h"
#include "dadezuvo/forms/group/room_grid.h"

namespace dadezuvo {
namespace {

TEST(ArrangementTest, RowsAndColumnsFollowTheRoomAndSeekASquarerBlock) {
  struct Case {
    const char* what;
    double across, sizeAcross;
    int n;
    double along, sizeAlong;
    int rows, perRow;
  } cases[] = {
      // 2 rows fit across (2 x 1000 + 1500 gap within 3600): 5 need 3 a row.
      {"rows fitting 2", 3600, 1000, 5, 20000, 1000, 2, 3},
      // 8 rows fit: one a row first, then the first candidate 3 x 2 is exact.
      {"rows of one", 20000, 1000, 6, 20000, 1000, 3, 2},
      {"more rows than luminaires", 20000, 1000, 3, 20000, 1000, 3, 1},
      {"nothing fits across", 100, 1000, 4, 20000, 1000, 1, 4},
      {"no luminaire fits along", 20000, 1000, 6, 10, 1000, 6, 1},
  };
  for (const Case& c : cases) {
    int rows = 0, perRow = 0;
    ChooseRowsAndColumns(c.across, c.sizeAcross, c.n, rows, perRow, c.along, c.sizeAlong, 1500, 0);
    EXPECT_EQ(rows, c.rows) << c.what;
    EXPECT_EQ(perRow, c.perRow) << c.what;
  }
}

TEST(ArrangementTest, RowSpreadingKeepsTheWallDistance) {
  double offset = 0, gap = 0, span = 5000;
  ASSERT_TRUE(SpreadRow(offset, gap, span, 500, 0, 1200, 6000, 3));
  EXPECT_DOUBLE_EQ(offset, 500);
  EXPECT_DOUBLE_EQ(gap, 700);
  EXPECT_DOUBLE_EQ(span, 5000);
  // Equal cells when their half gap keeps the wall distance.
  offset = gap = 0;
  span = 5000;
  ASSERT_TRUE(SpreadRow(offset, gap, span, 300, 0, 1200, 6000, 3));
  EXPECT_DOUBLE_EQ(offset, 400);
  EXPECT_DOUBLE_EQ(gap, 800);
  EXPECT_DOUBLE_EQ(span, 5200);
  span = 5000;
  EXPECT_FALSE(SpreadRow(offset, gap, span, 500, 0, 1200, 6000, 1));
}

TEST(ArrangementTest, LayoutCentresOneAndTurnsCrossWiseLuminaires) {
  const LayoutRoom room{1000, 2000, 0, 6000, 4000};
  LayoutRules rules;
  const LayoutResult one = LayoutLuminaires(1, 1270, 160, room, rules);
  EXPECT_EQ(one.Placed(), 1);
  EXPECT_DOUBLE_EQ(one.x, 1000 + 3000);
  EXPECT_DOUBLE_EQ(one.y, 2000 + 2000);
  EXPECT_TRUE(one.fits);

  rules.oneRow = false;
  const LayoutResult five = LayoutLuminaires(5, 1270, 160, LayoutRoom{0, 0, 0, 20000, 3600}, rules);
  EXPECT_EQ(five.Placed(), 15 / 3 + 1);  // 2 rows of 3
  EXPECT_EQ(five.acrossWidth, 2);

  // A luminaire wider than long laid along the room turns by 90 degrees; a long one laid across too.
  EXPECT_DOUBLE_EQ(LayoutLuminaires(2, 160, 1270, room, rules).lampAngle, 90);
  rules.longitudinal = false;
  EXPECT_DOUBLE_EQ(LayoutLuminaires(2, 1270, 160, room, rules).lampAngle, 90);

  // A row longer than the room still goes in, centred, and is said not to fit.
  rules = LayoutRules{};
  const LayoutResult tooMany = LayoutLuminaires(6, 1270, 160, room, rules);
  EXPECT_FALSE(tooMany.fits);
  EXPECT_EQ(tooMany.Placed(), 6);
  EXPECT_LT(tooMany.x - 1270 / 2.0, room.x);
}

TEST(GroupCountTest, CountAddsOneEvenToAnExactQuotientAndRatingFollowsThePlacedCount) {
  CLampCalc calc;
  calc.flux = 2400;
  calc.useFactor = 0.45;
  calc.area = 24;
  calc.reserve = 1.5;
  calc.ratioZ = 1.1;
  EXPECT_EQ(RequiredLampCount(300, calc), 12);  // 11880 / 1080 = 11 exactly
  EXPECT_EQ(RequiredLampCount(301, calc), 12);
  calc.useFactor = 0;
  EXPECT_EQ(RequiredLampCount(300, calc), 0);
  calc.useFactor = 0.45;
  RateLampCount(calc, 12, 72);
  EXPECT_NEAR(calc.illuminance, 12 * 0.45 * 2400 / (1.1 * 1.5 * 24), 1e-9);
  EXPECT_DOUBLE_EQ(calc.powerDensity, 36);
}

TEST(GroupCountTest, PointGridStepsDivideTheRoomIntoEqualIntervals) {
  PointGridSteps steps;
  ASSERT_TRUE(PointGridStepsFor(10000, 6000, 11, 9, steps));
  EXPECT_DOUBLE_EQ(steps.alongLength, 1000);
  EXPECT_DOUBLE_EQ(steps.alongWidth, 750);
  EXPECT_FALSE(PointGridStepsFor(10000, 6000, 1, 9, steps));
}

}  // namespace
}  // namespace dadezuvo
