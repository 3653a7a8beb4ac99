#include <gtest/gtest.h>

#include <vector>

#include "zavizadu/slabs/slab_fitting.h"

namespace zavizadu {
namespace {

SlabGroups OneGroup(std::int32_t width, std::int32_t count = 0) {
  SlabGroups groups;
  groups.widths[0] = width;
  groups.counts[0] = count;
  return groups;
}

TEST(SlabFittingTest, SearchFindsTheSmallestRemainderAndKeepsTheFirstOfEqualOnes) {
  struct Case {
    const char* name;
    SlabSection section;
    std::vector<std::int32_t> candidates;
    std::vector<std::int32_t> widths, counts;
    double remainder;
  };
  const std::vector<Case> cases{
      // 1 x 1200 + 3 x 1500 + 3 joints = 5730; 3 x 1500 then 1 x 1200 leaves the same and comes later.
      {"two widths", {6000, 10, false}, {1200, 1500}, {1200, 1500}, {1, 3}, 270},
      {"three widths", {6000, 10, false}, {1000, 1200, 1500}, {1000, 1200, 1500}, {2, 2, 1}, 60},
      // A joint of 0 is a layout like any other: five slabs of 1200 fill the section exactly.
      {"no joint", {6000, 0, false}, {1200, 1500}, {1200}, {5}, 0},
      // Centred, the slabs laid from both ends: the middle takes no joint, so four fit where three do
      // from the start.
      {"centred", {4020, 10, true}, {1000}, {1000}, {4}, 0},
      {"from the start", {4020, 10, false}, {1000}, {1000}, {3}, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SlabFit fit = FitSlabs(c.section, c.candidates, 6000);
    ASSERT_TRUE(fit.found);
    for (std::size_t k = 0; k < kSlabGroupCount; ++k) {
      EXPECT_EQ(fit.groups.widths[k], k < c.widths.size() ? c.widths[k] : 0) << k;
      EXPECT_EQ(fit.groups.counts[k], k < c.counts.size() ? c.counts[k] : 0) << k;
    }
    EXPECT_NEAR(fit.remainder, c.remainder, 1e-9);
  }
}

TEST(SlabFittingTest, CapacityCountsASlabWithinTheToleranceAndGuardsItsWidth) {
  struct Case {
    const char* name;
    SlabSection section;
    std::int32_t width;
    double x;
    std::int32_t count;
    double rest;
  };
  const std::vector<Case> cases{
      {"one more within 0.1 mm", {3019.95, 10, false}, 1000, 3019.95, 3, -0.05},
      {"centred, two do not fit", {3000, 10, true}, 2000, 3000, 1, 1000},
      {"a width below 0.01 counts none", {3000, 10, false}, 0, 3000, 0, 3000},
      {"wider than the length", {3000, 10, false}, 3200, 3000, 0, 3000},
      {"joint 0", {3000, 0, false}, 1000, 3000, 3, 0},
      {"a far section holds the most slabs", {1e13, 10, false}, 1200, 1e13, kMostSlabs, 1e13 + 10 - kMostSlabs * 1210.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SlabCapacity capacity = Capacity(c.section, OneGroup(c.width), c.x, 0);
    EXPECT_EQ(capacity.count, c.count);
    EXPECT_NEAR(capacity.rest, c.rest, 1e-9);
  }
}

TEST(SlabFittingTest, JointsAndRemainderFollowTheLayoutDirection) {
  SlabGroups groups;
  groups.widths = {1200, 1500, 0, 0};
  groups.counts = {1, 3, 0, 0};
  EXPECT_EQ(JointCount({6000, 10, false}, groups, 0), 0);
  EXPECT_EQ(JointCount({6000, 10, false}, groups, 1), 3);
  // Centred with a single slab in group 1: group 2 needs one joint less.
  EXPECT_EQ(JointCount({6000, 10, true}, groups, 1), 2);
  EXPECT_DOUBLE_EQ(Remainder({6000, 10, false}, groups), 270);
  EXPECT_DOUBLE_EQ(Occupied({6000, 10, false}, groups, 1), 1200);
}

TEST(SlabFittingTest, CandidatesSkipUsedWidthsAndThoseNotFittingTheRest) {
  const SlabSection section{3000, 10, false};
  const SlabGroups groups = OneGroup(1500, 1);
  EXPECT_EQ(Candidates(section, {1000, 1200, 1500, 2000}, groups, 1), (std::vector<std::int32_t>{1000, 1200}));
  EXPECT_EQ(Candidates(section, {1000, 1500}, groups, 0), (std::vector<std::int32_t>{1000, 1500}));
}

TEST(SlabFittingTest, NarrowWidthsOnALongSectionStopAtTheBudgetWithTheBestSoFar) {
  // Counts in the hundreds at every depth and every sum a multiple of 10 against a section of 5 more:
  // no remainder below 5 mm, far beyond the budget, yet it ends with a layout.
  const SlabFit fit = FitSlabs({100005, 10, false}, {290, 300, 310, 320, 330, 340}, 6000);
  EXPECT_TRUE(fit.cut);
  EXPECT_LT(fit.evaluations, kSlabFitBudget + 10);
  EXPECT_TRUE(fit.found);
  EXPECT_GE(fit.remainder, -0.0001);
  // The realistic case is nowhere near it.
  const SlabFit usual = FitSlabs({12000, 10, false}, {990, 1000, 1190, 1200, 1490, 1500}, 6000);
  EXPECT_FALSE(usual.cut);
  EXPECT_LT(usual.evaluations, kSlabFitBudget / 10) << usual.evaluations;
}

TEST(SlabFittingTest, ABestBelowAMillimetreEndsTheSearchWithWhatTheWholeSearchFinds) {
  // The same widths on a section they can fill exactly: the first exact layout ends it.
  const SlabFit exact = FitSlabs({100000, 10, false}, {290, 300, 310, 320, 330, 340}, 6000);
  EXPECT_TRUE(exact.found);
  EXPECT_FALSE(exact.cut);
  EXPECT_NEAR(exact.remainder, 0, 1e-9);
  EXPECT_LT(exact.evaluations, kSlabFitBudget / 10) << exact.evaluations;
  // A fraction left by the section is the least remainder there is: 0.5 ends it as 0 would.
  const SlabFit half = FitSlabs({100000.5, 10, false}, {290, 300, 310, 320, 330, 340}, 6000);
  EXPECT_FALSE(half.cut);
  EXPECT_NEAR(half.remainder, 0.5, 1e-9);
}

TEST(SlabFittingTest, NoCandidateOrNoNonNegativeRemainderFindsNothing) {
  EXPECT_FALSE(FitSlabs({6000, 10, false}, {}, 6000).found);
  // The search starts at twice the slab length: a remainder not below it is no result.
  EXPECT_FALSE(FitSlabs({60000, 10, false}, {1000}, 100).found);
}

}  // namespace
}  // namespace zavizadu
