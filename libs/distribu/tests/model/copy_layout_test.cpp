// The axis layout's counts, edits and positions, and the axis the cursor chooses.
#include <gtest/gtest.h>

#include <cmath>

#include "distribu/layout/contour_layout.h"
#include "distribu/layout/copy_layout.h"

namespace distribu {
namespace {

// The one distance serves both axes and has two readings. Without pitch it is the clear gap, so a
// step is the object's size along the axis plus the distance; with pitch it is the whole step,
// whatever the object's size.
zavizadu::DistribParam Settings(double distance, bool pitch = false) {
  zavizadu::DistribParam s;
  s.dDistBeetwenObjX = distance;
  s.bDistByPoint = pitch ? 1 : 0;
  return s;
}

TEST(CopyLayout, CountIsWhatFitsBeyondHalfTheObject) {
  // An object 200 x 100; the gap 100 gives a step of 300 along x and 200 along y, the pitch 250 gives 250.
  struct Case {
    double length;
    int axis;
    bool pitch;
    int count;
  };
  // The first copy appears once the length reaches half the object's size, and another with each
  // full step beyond that. For the gap along x, 1400 gives (1400 - 100) / 300 = 4 whole steps plus
  // the first copy, 5, while 399.9 falls just short of the second.
  for (const Case& c : {Case{99, kAxisX, false, 0}, Case{100, kAxisX, false, 1}, Case{399.9, kAxisX, false, 1},
                        Case{400, kAxisX, false, 2}, Case{1400, kAxisX, false, 5}, Case{50, kAxisY, false, 1},
                        Case{449, kAxisY, false, 2}, Case{1100, kAxisX, true, 5}}) {
    const zavizadu::DistribParam s = Settings(c.pitch ? 250 : 100, c.pitch);
    EXPECT_EQ(AxisCopyCount(s, c.length, c.axis, 200, 100), c.count) << c.length << " axis " << c.axis;
  }
  EXPECT_EQ(CountEditValue(Settings(100), 0), 1) << "a cursor too near shows the object alone";
}

TEST(CopyLayout, AHandedBlockBeyondTheEditsTakesTheDefaults) {
  // A damaged settings block: counts and distances no edit gives take their fields' defaults.
  struct Case {
    std::int32_t count;
    double distance;
    std::int32_t takenCount;
    double takenDistance;
  };
  // Count and distance are judged separately: 1e300 resets the distance to 0 but leaves the count
  // at 4. The limits 10000 and 1e6 still pass. NaN fails every ordered comparison, so a check that
  // only looks for too small or too large would let it through.
  for (const Case& c : {Case{7, 250, 7, 250}, Case{0, 0, 0, 0}, Case{2147483647, 100, 5, 100}, Case{-3, 100, 5, 100},
                        Case{10000, 1e6, 10000, 1e6}, Case{4, 1e300, 4, 0}, Case{4, -1, 4, 0},
                        Case{4, std::nan(""), 4, 0}}) {
    zavizadu::DistribParam s = Settings(c.distance);
    s.bLimCount = 1;
    s.nCountObjInOneDirFix = c.count;
    const zavizadu::DistribParam taken = TakeDistribBlock(s);
    EXPECT_EQ(taken.nCountObjInOneDirFix, c.takenCount) << c.count;
    EXPECT_EQ(taken.dDistBeetwenObjX, c.takenDistance) << c.distance;
  }
  // A pitch far below the cursor's reach lays no more than a drawing holds.
  EXPECT_EQ(AxisCopyCount(Settings(1e-9, true), 1e6, kAxisX, 200, 100), kMostCopiesPerSide);
  // The quotient is about 1e15, more than a 32-bit int holds, so the cap must act before any
  // conversion to one.
  EXPECT_EQ(CopiesInExtent(1e6, 1e-9), kMostCopiesPerSide);
}

TEST(CopyLayout, ALimitedCountIncludesTheObjectAndIsHalvedForBothDirections) {
  zavizadu::DistribParam s = Settings(100);
  s.bLimCount = 1;
  s.nCountObjInOneDirFix = 6;
  // A length of 0 would give no copies by itself, so the 5 comes from the stored count alone.
  EXPECT_EQ(AxisCopyCount(s, 0, kAxisX, 200, 100), 5);
  s.bDrawBothDir = 1;
  // Two a side and the object make 5; a third on each side would make 7 and pass the limit of 6.
  EXPECT_EQ(AxisCopyCount(s, 0, kAxisX, 200, 100), 2) << "6 in both directions: 2 a side";
  s.nCountObjInOneDirFix = 0;
  EXPECT_EQ(AxisCopyCount(s, 0, kAxisX, 200, 100), 0) << "a stored 0 counts as 1";
}

TEST(CopyLayout, TotalLengthAndPositionsFollowTheDirections) {
  zavizadu::DistribParam s = Settings(100);
  // The object's 200 plus 3 steps of 300; in both directions below it is 6 steps, hence 2000.
  EXPECT_DOUBLE_EQ(TotalLength(s, 3, kAxisX, 200, 100), 1100);
  std::vector<Pt> p = AxisPositions(s, 2, -1, kAxisY, 200, 100, false);
  ASSERT_EQ(p.size(), 3u);
  EXPECT_DOUBLE_EQ(p[1].y, -200);
  EXPECT_DOUBLE_EQ(p[2].y, -400);
  s.bDrawBothDir = 1;
  EXPECT_DOUBLE_EQ(TotalLength(s, 3, kAxisX, 200, 100), 2000);
  EXPECT_EQ(CountEditValue(s, 3), 7);
  // Two a side would give 5 positions with the object's own; the last argument, true here, drops
  // the outermost on each side and leaves 0, 300 and -300.
  p = AxisPositions(s, 2, 1, kAxisX, 200, 100, true);
  ASSERT_EQ(p.size(), 3u) << "each full side loses its last cell on fixing";
  EXPECT_DOUBLE_EQ(p[1].x, 300);
  EXPECT_DOUBLE_EQ(p[2].x, -300);
}

TEST(CopyLayout, TheNearerAxisWinsAndATieTakesAxisTwo) {
  struct Case {
    Pt cursor;
    int axis;
    int direction;
    double length;
  };
  // The length is the cursor's offset along the chosen axis, not its straight distance: (1500,
  // 1010) is 400 along and 10 across, and gives exactly 400. The last case is 100 off both ways,
  // the tie.
  for (const Case& c : {Case{{1500, 1010}, kAxisX, 1, 400}, Case{{700, 1000}, kAxisX, -1, 400},
                        Case{{1110, 400}, kAxisY, -1, 600}, Case{{1200, 1100}, kAxisY, 1, 100}}) {
    const AxisChoice choice = ChooseAxis({1100, 1000}, 0.0, c.cursor);
    EXPECT_EQ(choice.axis, c.axis) << c.cursor.x << ", " << c.cursor.y;
    EXPECT_EQ(choice.direction, c.direction);
    EXPECT_NEAR(choice.length, c.length, 1e-9);
  }
  const AxisChoice turned = ChooseAxis({0, 0}, 90.0, {0, 500});
  EXPECT_EQ(turned.axis, kAxisX) << "the axes turn with the layout angle";
  EXPECT_EQ(turned.direction, 1);
}

}  // namespace
}  // namespace distribu
