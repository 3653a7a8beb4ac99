#include <gtest/gtest.h>

#include "hostapi/annotation.h"
#include "hostapi/api2d.h"
#include "hostapi/draw.h"
#include "hostapi/macro_parts.h"
#include "hostapi/object_extent.h"
#include "hostapi/object_reads.h"
#include "hostapi/symmetry.h"
#include "hostapi/undo.h"

#include "fragment_fixture.h"

namespace {

using Symmetry = FragmentFixture;

TEST_F(Symmetry, ACopyIsReflectedAndTheOriginalStays) {
  dt::Macro(0);
  const dt::reference line = dt::LineSeg(0, 2, 10, 5, 1);
  const dt::reference macro = dt::EndObj();
  const dt::reference copy = dt::SymmetryObj(macro, 0, 0, 10, 0, true);
  ASSERT_NE(copy, 0);
  ASSERT_NE(copy, macro);
  const auto reflected = dt::SegmentsOf(copy);
  ASSERT_EQ(reflected.size(), 1u);
  EXPECT_NEAR(reflected[0].param.y1, -2, 1e-9);
  EXPECT_NEAR(reflected[0].param.y2, -5, 1e-9);
  EXPECT_NEAR(dt::SegmentsOf(macro).at(0).param.y2, 5, 1e-9);
  // In place: the object itself is reflected.
  EXPECT_EQ(dt::SymmetryObj(macro, 0, 0, 0, 10, false), macro);
  EXPECT_NEAR(dt::SegmentsOf(macro).at(0).param.x2, -10, 1e-9);
  (void)line;
}

TEST_F(Symmetry, AGroupCopiedIntoAnOpenMacroAndRefusals) {
  const dt::reference group = dt::NewGroup(1);
  dt::LineSeg(0, 1, 4, 1, 3);
  dt::EndGroup();
  dt::Macro(0);
  ASSERT_NE(dt::SymmetryObj(group, 0, 0, 10, 0, true), 0);
  const dt::reference macro = dt::EndObj();
  const auto copied = dt::SegmentsOf(macro);
  ASSERT_EQ(copied.size(), 1u) << "the copy joins the open macro";
  EXPECT_NEAR(copied[0].param.y1, -1, 1e-9);
  EXPECT_EQ(dt::SymmetryObj(group, 1, 1, 1, 1, true), 0) << "no line through one point";
  EXPECT_EQ(dt::SymmetryObj(987654, 0, 0, 1, 0, true), 0);
}

TEST_F(Symmetry, MacroPartsAreTheDirectPartsWhereverTheMacroLives) {
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  const dt::reference a = dt::LineSeg(0, 0, 1, 0, 1);
  dt::Macro(0);
  dt::Circle(0, 0, 1, 1);
  const dt::reference inner = dt::EndObj();
  const dt::reference macro = dt::EndObj();
  dt::EndGroup();
  EXPECT_EQ(dt::MacroParts(macro), (std::vector<dt::reference>{a, inner}));
  EXPECT_TRUE(dt::MacroParts(a).empty());
  dt::DeleteGroup(group);
}

TEST_F(Symmetry, UndoRecordingIsSwitched) {
  EXPECT_TRUE(dt::UndoEnabled());
  dt::EnableUndo(0);
  EXPECT_FALSE(dt::UndoEnabled());
  dt::EnableUndo(1);
  EXPECT_TRUE(dt::UndoEnabled());
}

}  // namespace

namespace {

// A leader from (0, 0) up to (20, 30), its shelf to the right with a title and two lines under it.
dt::reference RightLeader() {
  dt::LeaderParam p;
  p.origin = {0, 0};
  p.points = {{20, 30}};
  p.shelfDirection = 1;
  p.textOnShelf.push_back({});
  p.textOnShelf.back().items.push_back({"У1", 0, {}});
  for (int i = 0; i < 2; ++i) {
    p.textUnderShelf.push_back({});
    p.textUnderShelf.back().items.push_back({"М16х40", 0, {}});
  }
  return dt::Leader(p);
}

TEST_F(Symmetry, ALeadersBoxHoldsItsTextsOnAndUnderTheShelf) {
  const dt::reference leader = RightLeader();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  ASSERT_TRUE(dt::GetObjGabaritRect(leader, x0, y0, x1, y1));
  // 3.5 mm texts 1 mm off the shelf, lines 1.6 heights apart: the title reaches 4.5 above it; the
  // shelf runs its widest text's width past 20.
  EXPECT_NEAR(y1, 34.5, 1e-9);
  EXPECT_NEAR(y0, 0, 1e-9);
  EXPECT_GT(x1, 30);
  EXPECT_NEAR(x0, 0, 1e-9);
  // Pointing down, the second line's base line is 1 + 3.5 + 2.1 + 3.5 under the shelf.
  ASSERT_EQ(dt::SymmetryObj(leader, 0, 0, 10, 0, false), leader);
  ASSERT_TRUE(dt::GetObjGabaritRect(leader, x0, y0, x1, y1));
  EXPECT_NEAR(y0, -30 - 10.1, 1e-9);
  EXPECT_NEAR(y1, 0, 1e-9);
  // A shelf to the left: the texts run left of its start, none past it.
  dt::LeaderParam left;
  ASSERT_TRUE(dt::GetLeaderParam(leader, left));
  left.shelfDirection = -1;
  ASSERT_TRUE(dt::GetObjGabaritRect(dt::Leader(left), x0, y0, x1, y1));
  EXPECT_NEAR(x1, 20, 1e-9);
}

}  // namespace
