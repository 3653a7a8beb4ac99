// The slab area's geometry and where the slabs of a layout lie along it.
#include <gtest/gtest.h>

#include "distribu/slab/slab_area.h"

namespace distribu {
namespace {

// The tests set the record's fields directly, so the overrides have nothing to do.
class TestPlate final : public zavizadu::CPlateParam {
 public:
  void Assign(const CPlateParam&) override {}
  bool EditParams() override { return true; }
  void PlaceSlab(double, double, std::int32_t, std::int32_t*) override {}
};

TEST(SlabArea, GripsGoRoundTheAreaAndAFlipPutsItOnTheOtherSide) {
  // Grips are numbered round the outline from the start: corners are even, side midpoints odd, and
  // 8 is the centre. At angle 90 the length runs up y and the width towards negative x, so grip 4
  // lies at (100 - 3000, 200 + 6000).
  Grips g = AreaGrips({100, 200}, 90.0, 6000, 3000);
  EXPECT_NEAR(g[2].x, 100, 1e-9);
  EXPECT_NEAR(g[2].y, 6200, 1e-9);
  EXPECT_NEAR(g[4].x, -2900, 1e-9) << "p2 -> p4 runs at angle + 90";
  EXPECT_NEAR(g[6].y, 200, 1e-9);
  EXPECT_NEAR(g[8].x, -1400, 1e-9);
  EXPECT_NEAR(g[8].y, 3200, 1e-9);
  EXPECT_NEAR(g[7].x, -1400, 1e-9);

  Grips flipped{};
  flipped[0] = {0, 0};
  bool flip = true;
  // Only the start has to be filled in beforehand. The flag is passed by reference and comes back
  // cleared, so one request flips the area once.
  ComputeAreaPoints(flipped, 0.0, 6000, 3000, flip);
  EXPECT_FALSE(flip);
  EXPECT_NEAR(flipped[0].y, -3000, 1e-9) << "the start moves across by the width";
  EXPECT_NEAR(flipped[4].y, 0, 1e-9) << "the far corner is the old p2";
  EXPECT_NEAR(flipped[4].x, 6000, 1e-9);
}

TEST(SlabArea, AGripIsTakenWithinSevenHundredthsOfTheSmallerSide) {
  const Grips g = AreaGrips({0, 0}, 0.0, 6000, 1000);  // tolerance 70
  struct Case {
    Pt click;
    int grip;
  };
  // The tolerance is 0.07 * 1000 = 70, tested on x and y separately: (69, -69) hits although it is
  // about 98 away in a straight line. The bound is exclusive, so 70 misses, and -1 means no grip.
  for (const Case& c : {Case{{69, -69}, 0}, Case{{70, 0}, -1}, Case{{3000, 30}, 1}, Case{{6000, 500}, 3},
                        Case{{3000, 500}, kGripCentre}, Case{{1500, 500}, -1}})
    EXPECT_EQ(GripAt(g, 6000, 1000, c.click), c.grip) << c.click.x << ", " << c.click.y;
}

// Drags a grip given by value (the tests that do not follow the grip a drag turns over to).
Grips Drag(const Grips& g, int grip, Pt cursor, double& length, double& width, bool lengthFixed, bool widthFixed) {
  // Length and width are written back to the caller's variables, so each drag starts from the
  // sizes the last one left unless they are reset.
  return DragGrip(g, grip, cursor, 0.0, length, width, lengthFixed, widthFixed);
}

TEST(SlabArea, DraggingASideKeepsAtLeastOneHundredAndAFixedSizeMovesTheArea) {
  const Grips g = AreaGrips({0, 0}, 0.0, 6000, 3000);
  double length = 6000, width = 3000;
  Grips moved = Drag(g, 5, {1234, 4000}, length, width, false, false);
  EXPECT_DOUBLE_EQ(width, 4000);
  EXPECT_NEAR(moved[0].y, 0, 1e-9);
  // The assignment inside the call restores the width to match g, which still describes the
  // original area, and yields the variable itself, so it can bind to the reference. The cursor
  // leaves only 3000 - 2990 = 10, which is raised to 100 by moving the start to 2900.
  moved = Drag(g, 1, {0, 2990}, length, width = 3000, false, false);
  EXPECT_DOUBLE_EQ(width, 100) << "the side stops 100 short of the opposite one";
  EXPECT_NEAR(moved[0].y, 2900, 1e-9);
  length = 6000;
  width = 3000;
  moved = Drag(g, 3, {6500, 0}, length, width, true, false);
  EXPECT_DOUBLE_EQ(length, 6000) << "a fixed length moves the start along";
  EXPECT_NEAR(moved[0].x, 500, 1e-9);
  moved = Drag(g, 4, {7000, 3500}, length, width, false, false);
  EXPECT_DOUBLE_EQ(length, 7000) << "a corner drags both of its sides";
  EXPECT_DOUBLE_EQ(width, 3500);
  // Dragging the centre through this function leaves the outline where it was.
  const Grips same = Drag(g, kGripCentre, {1, 1}, length = 6000, width = 3000, false, false);
  EXPECT_NEAR(same[4].x, g[4].x, 1e-9);
}

TEST(SlabArea, AGripDraggedPastTheOppositeSideBecomesTheOppositeGrip) {
  const Grips g = AreaGrips({0, 0}, 0.0, 6000, 3000);
  struct Case {
    int grip;
    Pt cursor;
    int becomes;
    double x0, x1, y0, y1;  // the area afterwards
  };
  // The side opposite the grip stays put and becomes the other edge of the new area. Corners turn
  // over on each axis separately: 4 becomes 6 when only x crosses, and 0 when both do. The minimum
  // of 100 holds after a turn too, so 50 past y 3000 gives 3000 to 3100. The last case is only
  // 0.05 past, too little to turn over, so grip 3 remains with the minimum length.
  for (const Case& c : {Case{3, {-2000, 1500}, 7, -2000, 0, 0, 3000}, Case{7, {8000, 1500}, 3, 6000, 8000, 0, 3000},
                        Case{1, {3000, 3050}, 5, 0, 6000, 3000, 3100}, Case{5, {3000, -500}, 1, 0, 6000, -500, 0},
                        Case{4, {-1000, 1500}, 6, -1000, 0, 0, 1500}, Case{4, {-1000, -1000}, 0, -1000, 0, -1000, 0},
                        Case{3, {-0.05, 0}, 3, 0, 100, 0, 3000}}) {
    double length = 6000, width = 3000;
    int grip = c.grip;
    // The grip is passed by reference and replaced when the drag turns over, so the next move of
    // the same drag must use the new value.
    const Grips moved = DragGrip(g, grip, c.cursor, 0.0, length, width, false, false);
    EXPECT_EQ(grip, c.becomes) << "grip " << c.grip;
    EXPECT_NEAR(moved[0].x, c.x0, 1e-9) << "grip " << c.grip;
    EXPECT_NEAR(moved[4].x, c.x1, 1e-9) << "grip " << c.grip;
    EXPECT_NEAR(moved[0].y, c.y0, 1e-9) << "grip " << c.grip;
    EXPECT_NEAR(moved[4].y, c.y1, 1e-9) << "grip " << c.grip;
  }
}

TEST(SlabLaying, RunsFromTheStartTheEndOrBothWithTheGap) {
  TestPlate plate;
  plate.length = 10000;
  plate.gap = 10;
  plate.sizes[0] = 1000;
  plate.sizes[1] = 1200;
  plate.counts[0] = 2;
  plate.counts[1] = 1;
  EXPECT_TRUE(LaySlabs(plate).empty()) << "nothing without a ready layout";
  plate.ready = 1;
  std::vector<SlabSpot> spots = LaySlabs(plate);
  ASSERT_EQ(spots.size(), 3u);
  // Positions are far edges measured from the area's start: 1000, then 1000 + 10 + 1000 = 2010,
  // then 2010 + 10 + 1200 = 3220. A change of width begins a new run.
  EXPECT_DOUBLE_EQ(spots[0].position, 1000);
  EXPECT_DOUBLE_EQ(spots[1].position, 2010);
  EXPECT_DOUBLE_EQ(spots[2].position, 3220);
  EXPECT_EQ(spots[2].width, 1200);
  EXPECT_TRUE(spots[0].firstOfRun && !spots[1].firstOfRun && spots[2].firstOfRun);

  plate.fromStart = 0;
  spots = LaySlabs(plate);
  ASSERT_EQ(spots.size(), 3u);
  EXPECT_DOUBLE_EQ(spots[0].position, 10000) << "from the end a slab's point is its far edge";
  EXPECT_DOUBLE_EQ(spots[1].position, 8990);
  // Each step back is the width of the slab just laid plus the gap: 8990 - 1000 - 10 = 7980, and
  // the 1200 slab then reaches back from there.
  EXPECT_DOUBLE_EQ(spots[2].position, 7980);

  plate.fromStart = 1;
  plate.bothEnds = 1;
  plate.counts[0] = 5;
  plate.counts[1] = 0;
  spots = LaySlabs(plate);
  ASSERT_EQ(spots.size(), 5u);
  int fromStart = 0;
  // The middle of the area separates the two groups: the start's slabs end at 3020, while the
  // end's lie at 10000 and 8990.
  for (const SlabSpot& s : spots) fromStart += s.position < 5000 ? 1 : 0;
  EXPECT_EQ(fromStart, 3) << "5 slabs: 3 from the start and 2 from the end";
  EXPECT_DOUBLE_EQ(spots[3].position, 10000);
  // The slabs from the end begin a run of their own even though the width is unchanged.
  EXPECT_TRUE(spots[3].firstOfRun);
}

TEST(SlabLaying, TheSupportOffsetFollowsTheSupportMode) {
  TestPlate plate;
  // A newly made record gives -121, and mode 0 is one less. The negative sign puts the slabs' edge
  // outside the area, past its first long side.
  EXPECT_DOUBLE_EQ(SupportOffset(plate), -121);
  plate.supportMode = 0;
  EXPECT_DOUBLE_EQ(SupportOffset(plate), -120);
}

}  // namespace
}  // namespace distribu
