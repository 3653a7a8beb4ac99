/*
 * Checks how MergeTimingRows lays one run's step times into the stored rows: the flag chooses the
 * older or newer host's columns, and -1 stands for no value.
 */
#include "dadezuvo/records/step_timing.h"

#include <gtest/gtest.h>

namespace dadezuvo {
namespace {

TEST(StepTimingTest, RowsOfTwoHostVersionsStandSideBySide) {
  const std::vector<std::pair<std::string, std::int32_t>> older = {{"relief", 120}, {"isolux", 40}};
  const std::vector<TimingRow> first = MergeTimingRows({}, older, true);
  EXPECT_EQ(first[0], (TimingRow{"relief", 120, -1, -1, ""}));
  const std::vector<TimingRow> second = MergeTimingRows(first, {{"relief", 100}, {"isolux", 50}}, false);
  // The difference is newer minus older, so 100 - 120 gives -20 and a faster newer host shows as
  // negative.
  EXPECT_EQ(second[0], (TimingRow{"relief", 120, 100, -20, "relief"}));
  EXPECT_EQ(second[1], (TimingRow{"isolux", 40, 50, 10, "isolux"}));
}

TEST(StepTimingTest, ANewerHostFirstKeepsTheStoredColumnUse) {
  const std::vector<TimingRow> first = MergeTimingRows({}, {{"relief", 90}}, false);
  // Its time stands in the difference column, as stored drawings have it.
  EXPECT_EQ(first[0], (TimingRow{"", -1, -1, 90, "relief"}));
  const std::vector<TimingRow> second = MergeTimingRows(first, {{"relief", 130}}, true);
  // The newer time column still holds -1, so no difference is formed and the 90 parked there gives
  // way to -1.
  EXPECT_EQ(second[0], (TimingRow{"relief", 130, -1, -1, "relief"}));
}

TEST(StepTimingTest, AnotherNumberOfStepsReplacesTheRows) {
  const std::vector<TimingRow> stored = {{"a", 1, 2, 1, "a"}};
  // One stored row cannot pair with two steps, so its newer time 2 is dropped as well.
  EXPECT_EQ(MergeTimingRows(stored, {{"a", 5}, {"b", 6}}, true),
            (std::vector<TimingRow>{{"a", 5, -1, -1, ""}, {"b", 6, -1, -1, ""}}));
}

}  // namespace
}  // namespace dadezuvo
