#include <gtest/gtest.h>

#include "zavizadu/drawing/bar_runs.h"

namespace zavizadu {
namespace {

struct CountCase {
  double length;
  int step, diameter;
  double share;
  int count;
  double rest;
};

TEST(BarRuns, CountAlongDropsOrMergesTheRest) {
  const CountCase cases[] = {
      {1030, 200, 12, 0.1, 5, 30},   // rest kept
      {1010, 200, 12, 0.1, 4, 210},  // too short a last interval: merged
      {1004, 200, 12, 0.1, 5, 0},    // below half the diameter: dropped
      {150, 200, 12, 0.1, 0, 150},   // shorter than a step
      {1000, 200, 10, 0.1, 5, 0},    // whole steps
      {1030, 200, 12, 0.2, 4, 230},
      {210, 200, 12, 0.1, 1, 0},     // merging would leave no step
  };
  for (const CountCase& c : cases) {
    const BarCount got = CountAlong(c.diameter, c.step, c.share, c.length);
    EXPECT_EQ(got.count, c.count) << c.length << " / " << c.step;
    EXPECT_DOUBLE_EQ(got.rest, c.rest) << c.length << " / " << c.step;
  }
}

TEST(BarRuns, StepsBelowOneLayNothing) {
  for (int step : {0, -200}) {
    EXPECT_EQ(CountAlong(12, step, 0.1, 1000).count, 0);
    const BarRuns runs = SplitRuns(true, true, 12, step, 0.1, 1000);
    EXPECT_EQ(runs.first, -1);
    EXPECT_EQ(runs.second, -1);
    std::int32_t layer = 10, offset = 0;
    EXPECT_DOUBLE_EQ(RowEndOffset(500, 25, layer, step, offset), 450);
  }
}

TEST(BarRuns, SplitRunsByTheStepFlags) {
  struct Case {
    bool start, end;
    double length;
    int first, second;
  } cases[] = {
      {true, true, 1030, 3, 2},    // both ends share the steps
      {true, true, 1000, -1, 5},   // no rest: a single run from the end
      {true, false, 1030, 5, 0},   // rest at the end
      {true, false, 1000, 5, -1},
      {false, true, 1030, 0, 5},   // rest at the start
      {false, false, 1000, -1, 5},
      {true, true, 5, 1, -1},      // shorter than half the diameter
  };
  for (const Case& c : cases) {
    const BarRuns runs = SplitRuns(c.start, c.end, 12, 200, 0.1, c.length);
    EXPECT_EQ(runs.first, c.first) << c.start << c.end << " " << c.length;
    EXPECT_EQ(runs.second, c.second) << c.start << c.end << " " << c.length;
  }
  EXPECT_DOUBLE_EQ(SplitRuns(false, true, 12, 200, 0.1, 1030).rest, 30);
  // No diameter and whole steps: no rest interval, so no second bar on the last one.
  const BarRuns bare = SplitRuns(true, false, 0, 200, 0.1, 1000);
  EXPECT_EQ(bare.first, 5);
  EXPECT_EQ(bare.second, -1);
}

TEST(BarRuns, RunTexts) {
  EXPECT_EQ(FormatRunText(200, 5), "200 x 5 = 1000");
  EXPECT_EQ(FormatRunText(200, 1), "200");
  EXPECT_EQ(FormatOpeningRun(200, 10, 2, 1, 50), "3x200+50=650");
  EXPECT_EQ(FormatOpeningRun(200, 10, 2, 1, 0), "3x200=600");
  EXPECT_EQ(FormatOpeningRun(200, 10, 1, -1, 50), "200+50=250");
  EXPECT_EQ(FormatOpeningRun(200, 10, -1, 1, 4), "200");  // a rest within the radius is not shown
}

TEST(BarRuns, RowOffsetsShareTheTopViewLeftoverAndLiftTheLayer) {
  CSkeletonParam cage;
  cage.dProtectDist = 25;
  cage.dProtectLayer = 10;
  cage.armA.nStep = 100;
  cage.armB.nStep = 200;
  // Top view: 1000 - 50 = 950 across, 9 steps of 100, 50 left, 25 at each end.
  const RowFrame top = RowOffsets(3000, 1000, cage, true, nullptr, false);
  EXPECT_EQ(top.startOffset, 25);
  EXPECT_EQ(top.endOffset, 25);
  EXPECT_DOUBLE_EQ(top.y1, 50);
  EXPECT_DOUBLE_EQ(top.y2, 950);
  // Side view: the layer is raised to the cover, the bars start there and 150 is left at the top.
  const RowFrame side = RowOffsets(3000, 500, cage, false, nullptr, true);
  EXPECT_EQ(cage.dProtectLayer, 25);
  EXPECT_EQ(side.startOffset, 0);
  EXPECT_EQ(side.endOffset, 50);
  EXPECT_DOUBLE_EQ(side.y2, 475);  // points kept
}

}  // namespace
}  // namespace zavizadu
