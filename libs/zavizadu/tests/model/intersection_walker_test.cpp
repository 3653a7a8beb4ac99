/*
 * Checks a walk over a drawing group that asks whether a probe object crosses anything in it. Each
 * test builds a group, closes it with EndGroup, then draws probe lines and passes group and probe
 * references to one walker. The first test covers nested parts and zero references, the second the
 * callback that is asked about objects the host does not cross.
 */
#include <gtest/gtest.h>

#include "zavizadu/drawing/intersection_walker.h"
#include "appbase/host/host_documents.h"
#include "zavizadu_test_support.h"

namespace zavizadu {
namespace {

using IntersectionWalkerTest = testing::ZavizaduDrawingTest;

TEST_F(IntersectionWalkerTest, AProbeMeetsAPartOfAMacroAndStopsAtTheFirstHit) {
  document_->BeginGroup(0);
  document_->DrawLine(0, 0, 1000, 0, 1);
  document_->BeginMacro(1);
  const dt::reference macro = document_->EndText();
  document_->AddToMacro(macro, document_->DrawCircle(500, 500, 100, 1));
  const dt::reference group = document_->EndGroup();
  document_->AddToGroup(group, macro);

  CIntersectionWalker walker;
  // The circle spans y 400 to 600 at x = 500, so this line enters it at (500, 400).
  const dt::reference through = document_->DrawLine(500, 300, 500, 500, 1);
  EXPECT_TRUE(walker.Test(document_, group, through));
  // Misses both: the circle ends at x = 600, and the group's line lies at y = 0.
  const dt::reference beside = document_->DrawLine(800, 100, 800, 900, 1);
  EXPECT_FALSE(walker.Test(document_, group, beside));
  // Nothing to walk: no group, no probe.
  EXPECT_FALSE(walker.Test(document_, 0, through));
  EXPECT_FALSE(walker.Test(document_, group, 0));
}

TEST_F(IntersectionWalkerTest, ObjectsTheHostDoesNotCrossGoToTheFallback) {
  document_->BeginGroup(0);
  const dt::reference marker = document_->DrawPoint(500, 600, 0);
  const dt::reference rectangle = appbase::DrawRectangle(document_, 0, 0, 0, 1000, 500, 1);
  const dt::reference group = document_->EndGroup();
  ASSERT_NE(rectangle, 0);
  ASSERT_NE(marker, 0);
  std::vector<dt::reference> asked;
  const auto fallback = [&](dt::reference object) {
    asked.push_back(object);
    return false;
  };
  CIntersectionWalker walker;
  const dt::reference across = document_->DrawLine(500, -10, 500, 100, 1);
  EXPECT_TRUE(walker.Test(document_, group, across, fallback));
  // The rectangle's edge is hit by the host's own test, so only the point reaches the callback.
  EXPECT_EQ(asked, std::vector<dt::reference>{marker});
  const dt::reference outside = document_->DrawLine(2000, -10, 2000, 100, 1);
  EXPECT_FALSE(walker.Test(document_, group, outside, fallback));
  // The list is not cleared between walks: the marker's second query makes two, and the missed
  // rectangle adds none.
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace zavizadu
