// The lattice scheme's geometry: the legs, and what each segment kind draws in its frame.
#include <gtest/gtest.h>

#include "lattice_fixture.h"

namespace girdex1::testing {
namespace {

class Lattice : public LatticeTest {};

// Each leg leans by half the difference of the widths: (200 - 100) / 2 = 50. With length 100 the
// height is sqrt(100² - 50²) = 86.6025 and the angle acos(50 / 100) = 60 degrees; swapped widths
// give -50 and 120. A length of 40 cannot span the 50, so the legs stand upright at height 40.
TEST_F(Lattice, TheLegsFollowTheBasesAndTheSumOfTheLengths) {
  struct Case {
    float top, bottom, length;
    Seg left, right;
    double angle;
  } cases[] = {
      {100, 200, 100, {0, 0, 50, 86.6025}, {200, 0, 150, 86.6025}, 60},
      {200, 100, 100, {0, 0, -50, 86.6025}, {100, 0, 150, 86.6025}, 120},  // the legs lean outwards
      {100, 200, 40, {0, 0, 0, 40}, {200, 0, 200, 40}, 90},                 // too short: vertical legs
  };
  for (const Case& c : cases) {
    Grid grid;
    AddTo<Segment>(grid, c.length);
    Draw(grid, c.top, c.bottom);
    EXPECT_TRUE(SameLine(LineOf(grid.leftLeg), c.left)) << c.top << "/" << c.bottom << "/" << c.length;
    EXPECT_TRUE(SameLine(LineOf(grid.rightLeg), c.right));
    EXPECT_NEAR(grid.LegAngle(-1), c.angle, 1e-9);
  }
  // Counted over all three cases: only the length of 40 may bring up the message.
  EXPECT_EQ(CountTraced("Длина направляющей должна быть больше 50 мм"), 1);
}

TEST_F(Lattice, TheSchemeStandsAtItsAnchorAndSegmentsFollowEachOtherUpTheLeg) {
  Grid grid;
  grid.anchorX = 10;
  grid.anchorY = 20;
  AddTo<Segment>(grid, 40);
  Segment* second = AddTo<Segment>(grid, 60);
  Draw(grid, 100, 200);
  // The lengths add up to 100, so the leg is the one of a single segment of 100, moved by the
  // anchor: 10 + 50 and 20 + 86.6025.
  EXPECT_TRUE(SameLine(LineOf(grid.leftLeg), {10, 20, 60, 106.6025}));
  // The second segment starts 40 up the leg: (20, 34.641) from the anchor, 160 wide there.
  EXPECT_TRUE(SameLine(LineOf(second->leftPiece), {30, 54.641, 60, 106.6025}));
  EXPECT_TRUE(SameLine(LineOf(second->rightPiece), {190, 54.641, 160, 106.6025}));
  EXPECT_TRUE(LinesOf(second->group).empty());  // kind A draws its pieces only
}

TEST_F(Lattice, NothingIsDrawnWithoutWidthsOrLength) {
  Grid grid;
  AddTo<Segment>(grid, 100);
  Draw(grid, 0, 0);
  EXPECT_EQ(grid.group, 0);
  Grid none;
  Draw(none, 100, 200);
  EXPECT_EQ(none.group, 0);
}

// A brace distance of 40 along a leg at 60 degrees is the point (20, 34.641), or x = 200 - 20 =
// 180 from the right leg. Two lines run from it to the lower and upper ends of the opposite leg.
// At distance 100 the point is the leg's own top, so only the line to the lower end is left.
TEST_F(Lattice, KindBDrawsItsBraceFromEitherLeg) {
  struct Case {
    std::uint16_t flags;
    float distance;
    std::vector<Seg> lines;
  } cases[] = {
      {kFlagBraceLeft, 40, {{20, 34.641, 200, 0}, {20, 34.641, 150, 86.6025}}},
      {kFlagBraceLeft, 100, {{50, 86.6025, 200, 0}}},
      {0, 40, {{180, 34.641, 0, 0}, {180, 34.641, 50, 86.6025}}},
      {kFlagUpper | kFlagLowerBC, 0, {{50, 86.6025, 150, 86.6025}, {0, 0, 200, 0}}},  // no brace
  };
  for (const Case& c : cases) {
    Grid grid;
    auto* b = AddTo<Segment2>(grid, 100);
    b->flags = c.flags;
    b->braceDistance = c.distance;
    Draw(grid, 100, 200);
    const auto lines = LinesOf(b->group);
    // Compared as well as the lines themselves, so that an extra line fails the case too.
    EXPECT_EQ(lines.size(), c.lines.size()) << c.flags << " " << c.distance;
    for (const Seg& s : c.lines) EXPECT_TRUE(Holds(lines, s)) << s.x1 << " " << s.y1;
  }
}

TEST_F(Lattice, KindCReachesTheLowerHorizontalAtTheSchemesAngle) {
  Grid grid;
  auto* c = AddTo<Segment3>(grid, 100);
  c->flags = kFlagToLower;
  c->gussetHeight = 0;  // stored while the scheme had no segment: replaced at the draw
  Draw(grid, 100, 200);
  // The draw sets the full height of the panel, which brings both braces from the tops of the legs
  // down to the middle of the lower width, x = 100.
  EXPECT_NEAR(c->gussetHeight, 86.6025, 1e-4);
  const auto lines = LinesOf(c->group);
  EXPECT_TRUE(Holds(lines, {50, 86.6025, 100, 0}));
  EXPECT_TRUE(Holds(lines, {150, 86.6025, 100, 0}));
}

TEST_F(Lattice, KindDPutsEvenSprengelsOnItsChevron) {
  Grid grid;
  auto* d = AddTo<Segment4>(grid, 100);
  // One span of 0 asks for even spacing: the node sits halfway up the leg, at (25, 43.3013). The
  // chevron is at x = 50 on that height, where the horizontal and the line from the leg's top
  // meet. Two chevron lines and two lines per side make six.
  d->spans.Add(0);
  Draw(grid, 100, 200);
  const auto lines = LinesOf(d->group);
  for (const Seg& s : std::vector<Seg>{{0, 0, 100, 86.6025},
                                       {200, 0, 100, 86.6025},
                                       {25, 43.3013, 50, 43.3013},
                                       {175, 43.3013, 150, 43.3013},
                                       {50, 86.6025, 50, 43.3013},
                                       {150, 86.6025, 150, 43.3013}})
    EXPECT_TRUE(Holds(lines, s)) << s.x1 << " " << s.y1 << " " << s.x2 << " " << s.y2;
  EXPECT_EQ(lines.size(), 6u);
}

TEST_F(Lattice, KindECrossesItsDiagonalsAndSpacesSprengelsBelowAndAbove) {
  Grid grid;
  auto* e = AddTo<Segment1>(grid, 100);
  e->flags = kFlagMiddle | kFlagLowerEven | kFlagUpperEven;
  e->lowerSpans.Fill(2, 0);
  e->upperSpans.Fill(1, 0);
  Draw(grid, 100, 200);
  // The diagonals run from each lower corner to the opposite upper one and cross at x = 100, so
  // the height is 100 * 86.6025 / 150. Two lower nodes split it in three, 19.2450 each; the one
  // upper node lies midway between 57.7350 and 86.6025, at 72.1688.
  EXPECT_NEAR(e->CrossingHeight(60), 57.7350, 1e-4);
  const auto lines = LinesOf(e->group);
  for (const Seg& s : std::vector<Seg>{{33.3333, 57.7350, 166.6667, 57.7350},  // middle horizontal
                                       {11.1111, 19.2450, 33.3333, 19.2450},   // lower nodes to the diagonal
                                       {22.2222, 38.4900, 66.6667, 38.4900},
                                       {41.6667, 72.1688, 75, 72.1688},        // the upper node
                                       {33.3333, 57.7350, 75, 72.1688}})
    EXPECT_TRUE(Holds(lines, s)) << s.x1 << " " << s.y1 << " " << s.x2 << " " << s.y2;
}

TEST_F(Lattice, AManualSpanPastThePanelDrawsNothingForItsNode) {
  Grid grid;
  auto* d = AddTo<Segment4>(grid, 100);
  d->flags = 0;
  d->spans.Add(30);
  d->spans.Add(500);  // the node lies above the panel
  Draw(grid, 100, 200);
  EXPECT_EQ(LinesOf(d->group).size(), 2u + 4u);  // the chevron and the first node's pair
}

// The index moves down only as far as the list requires: 2 becomes 1 when two segments are left.
// It stays 0 for an empty list, so a current of 0 does not prove that a segment exists.
TEST_F(Lattice, RemovingASegmentKeepsTheCurrentOneInTheList) {
  Grid grid;
  for (int i = 0; i < 3; ++i) AddTo<Segment>(grid, 50);
  grid.current = 2;
  grid.RemoveSegment(0);
  EXPECT_EQ(grid.segments.Count(), 2u);
  EXPECT_EQ(grid.current, 1);
  grid.RemoveSegment(1);
  EXPECT_EQ(grid.current, 0);
  grid.RemoveSegment(0);
  EXPECT_EQ(grid.current, 0);
  EXPECT_EQ(grid.segments.Count(), 0u);
}

TEST_F(Lattice, NeighboursShareTheirHorizontals) {
  Grid grid;
  auto* b = AddTo<Segment2>(grid, 50);
  auto* d = AddTo<Segment4>(grid, 50);
  b->flags = kFlagUpper;
  d->flags = 0;
  // Never added to the grid, so it stands for a segment still being set up: it counts as lying on
  // top of the list, with D below it and nothing above. The second argument picks the neighbour,
  // true for the one below and false for the one above.
  Segment1 fresh(&grid);
  EXPECT_TRUE(grid.NeighbourHasHorizontal(d, true));     // B draws its top
  EXPECT_FALSE(grid.NeighbourHasHorizontal(b, false));   // D has no upper bit
  EXPECT_FALSE(grid.NeighbourHasHorizontal(&fresh, true));  // a new one goes above D
  d->flags = kFlagUpper;
  EXPECT_TRUE(grid.NeighbourHasHorizontal(b, false));    // D answers for its lower edge with its upper bit
  EXPECT_TRUE(grid.NeighbourHasHorizontal(&fresh, true));
  EXPECT_FALSE(grid.NeighbourHasHorizontal(&fresh, false));
}

TEST_F(Lattice, ACloneKeepsTheClassAndDataAndAnAssignAcrossClassesDoesNothing) {
  Grid grid;
  auto* e = AddTo<Segment1>(grid, 70);
  e->upperSpans.Add(5);
  // The clone is made without a grid, so the test has to own it.
  std::unique_ptr<Segment> copy(e->Clone(nullptr));
  auto* e2 = dynamic_cast<Segment1*>(copy.get());
  ASSERT_NE(e2, nullptr);
  EXPECT_EQ(e2->length, 70.f);
  EXPECT_EQ(e2->upperSpans.Count(), 1u);
  Segment2 b(&grid);
  b.Assign(*e);
  // The target keeps its own length of 100 instead of taking the 70 of the other class.
  EXPECT_EQ(b.length, 100.f);
}

}  // namespace
}  // namespace girdex1::testing
