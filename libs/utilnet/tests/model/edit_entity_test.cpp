// Commands 10 and 11 on stored communications, the pick and the piece under a point, and the rebuild
// command over them.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "utilnet/commands/edit_entity.h"
#include "utilnet/commands/library_objects.h"
#include "utilnet/host/identity.h"
#include "host/inspect.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "utilnet/items/segment.h"
#include "ui/driver.h"
#include "utilnet_fixture.h"

namespace utilnet {
namespace {

// The riser's corners are read straight after this, so Recompute runs last, once both positions
// and heights are set. The heights default to 0, which gives a level piece.
CElementLine EditPiece(coord a, coord b, double za = 0, double zb = 0) {
  CElementLine p;
  p.start.pos = a;
  p.end.pos = b;
  p.start.z = za;
  p.end.z = zb;
  p.Recompute();
  return p;
}

class EditEntity : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
  }

  // A stored communication through the points (diameter 50), its pieces linked at the joints.
  static dt::reference Stored(const std::vector<coord>& points) {
    CSegment s(0);
    s.segPar.diameter = 50;
    // With n points there are n - 1 pieces. The condition is written as i + 1 < size so that an
    // empty list gives none instead of wrapping the unsigned size below zero.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) s.segPar.pieces.push_back(EditPiece(points[i], points[i + 1]));
    for (std::size_t i = 1; i < s.segPar.pieces.size(); ++i)
      s.segPar.pieces[i - 1].end.Connect(s.segPar.pieces[i].start);
    s.segPar.RecomputeJoints();
    return s.CreateMacro(false);
  }
  // The communications of the document, in creation order.
  static std::vector<dt::reference> Communications() {
    std::vector<dt::reference> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      if (m && m->command == 2) found.push_back(o.ref.value());
    }
    return found;
  }
  static void Picks(const std::vector<coord>& points) {
    nlohmann::json steps = nlohmann::json::array();
    for (const coord& p : points) steps.push_back({{"request", "cursor"}, {"value", {{"pick", {p.x, p.y}}}}});
    // The closing cancel ends a command that goes on asking for points after a pick it cannot use
    // or has already dealt with.
    steps.push_back({{"request", "cursor"}, {"cancel", true}});
    ui::TheDriver().Load(steps);
  }
};

// Diameter 50 gives the axis from (0, 0) to (1000, 0) a band from y = -25 to y = 25. Its edge
// counts as inside, so (500, 25) holds, while (500, 25.1) and (-0.1, 0) just miss.
TEST(EditOutline, HoldsItsInsideAndEdgeOnly) {
  CSegmentPar s;
  s.diameter = 50;
  s.pieces = {EditPiece({0, 0}, {1000, 0})};
  s.RecomputeJoints();
  const coord* c = s.pieces[0].corners.data();
  struct Case {
    coord p;
    bool inside;
  } const cases[] = {{{500, 0}, true},   {{500, 25}, true},  {{0, 10}, true},  {{1000, -25}, true},
                     {{500, 25.1}, false}, {{-0.1, 0}, false}, {{1001, 0}, false}, {{500, -40}, false}};
  for (const Case& k : cases) EXPECT_EQ(OutlineHolds(c, k.p), k.inside) << k.p.x << "," << k.p.y;
  // A riser has no outline: nothing lies in it.
  const CElementLine riser = EditPiece({0, 0}, {0, 0}, 0, 500);
  // Both ends share one point in plan and differ in height alone, so even that point must be
  // refused.
  EXPECT_FALSE(OutlineHolds(riser.corners.data(), {0, 0}));
}

// Piece 0 runs along y = 0 and piece 1 along x = 1000. The pick (400, 20) is within the half width
// of 25 and comes back as (400, 0); (1000, 0) belongs to both pieces and gives index 1; (1500,
// 500) is 500 from the nearer piece and gives -1.
TEST_F(EditEntity, FindPieceTakesTheLaterPieceAtAJointAndProjects) {
  const CSegment s(Stored({{0, 0}, {1000, 0}, {1000, 1000}}));
  CEditEntity e(0);
  coord onAxis;
  e.pickPoint = {400, 20};
  EXPECT_EQ(e.FindPiece(onAxis, s), 0);
  EXPECT_EQ(onAxis, coord(400, 0));
  e.pickPoint = {1000, 0};
  EXPECT_EQ(e.FindPiece(onAxis, s), 1);
  e.pickPoint = {1500, 500};
  EXPECT_EQ(e.FindPiece(onAxis, s), -1);
}

TEST_F(EditEntity, SplitGivesConnectedOnePieceCommunicationsAndDeletesTheOld) {
  const dt::reference single = Stored({{0, 2000}, {1000, 2000}});
  const dt::reference old = Stored({{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}});
  const CSegment before(old);
  dt::Text(500, 3000, 0, 5, 1, 0, "label");
  // The text and the one-piece communication leave everything as it is; the pick goes on.
  Picks({{500, 3000}, {500, 2000}, {500, 0}});
  CEditEntity(cmd::kDivide).SplitIntoSegments();
  EXPECT_FALSE(dt::ExistObj(old));
  EXPECT_TRUE(dt::ExistObj(single));
  const auto all = Communications();
  ASSERT_EQ(all.size(), 4u);
  std::vector<std::unique_ptr<CSegment>> parts;
  // The untouched one-piece communication was stored first and stays at index 0, so the three
  // parts are at 1 to 3, in the order of the old pieces.
  for (std::size_t i = 1; i < 4; ++i) parts.push_back(std::make_unique<CSegment>(all[i]));
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_EQ(parts[i]->segPar.pieces.size(), 1u);
    // The ends keep their ids through the split, so a link, which holds the id of the end it
    // joins, can still be matched; the communication's own id must be new.
    EXPECT_EQ(parts[i]->segPar.pieces[0].start.id, before.segPar.pieces[i].start.id);
    EXPECT_NE(parts[i]->segPar.id, before.segPar.id);
  }
  EXPECT_EQ(parts[0]->segPar.pieces[0].end.link, parts[1]->segPar.pieces[0].start.id);
  EXPECT_EQ(parts[2]->segPar.pieces[0].start.link, parts[1]->segPar.pieces[0].end.id);
  // The cut at each joint stays as in the whole communication.
  EXPECT_DOUBLE_EQ(parts[1]->segPar.pieces[0].start.cutAngle, before.segPar.pieces[1].start.cutAngle);
}

TEST_F(EditEntity, BreakInAPieceGivesTwoPartsConnectedAtThePoint) {
  const dt::reference old = Stored({{0, 0}, {1000, 0}, {1000, 1000}});
  Picks({{400, 10}, {400, 0.4}});  // the break takes a pick within 0.5 of a line
  CEditEntity e(cmd::kBreak);
  // Here the point comes from the loaded picks; the tests that pass false fill foundObject and
  // pickPoint themselves. Both picks have x = 400, so the expected y of 0 shows that the point was
  // moved onto the axis.
  e.BreakAtPoint(true, -1);
  EXPECT_FALSE(dt::ExistObj(old));
  const auto all = Communications();
  ASSERT_EQ(all.size(), 2u);
  const CSegment a(all[0]), b(all[1]);
  ASSERT_EQ(a.segPar.pieces.size(), 1u);
  ASSERT_EQ(b.segPar.pieces.size(), 2u);
  EXPECT_EQ(a.segPar.pieces[0].end.pos, coord(400, 0));  // on the axis, not where clicked
  EXPECT_EQ(b.segPar.pieces[0].start.pos, coord(400, 0));
  EXPECT_EQ(a.segPar.pieces[0].end.link, b.segPar.pieces[0].start.id);
  EXPECT_EQ(b.segPar.pieces[0].start.link, a.segPar.pieces[0].end.id);
  EXPECT_EQ(b.segPar.pieces[0].end.link, b.segPar.pieces[1].start.id);
}

TEST_F(EditEntity, BreakAtAJointDropsTheEmptyHalfAndOnTheOuterFacesChangesNothing) {
  const dt::reference old = Stored({{0, 0}, {1000, 0}, {2000, 0}, {2000, 1000}});
  CEditEntity e(0);
  // (0, 10) lies on the start face of the first piece and (2010, 1000) on the end face of the
  // last, both within the half width of 25. A break there would leave one side without length, so
  // the old object stays and firstNew remains 0.
  for (const coord p : {coord(0, 10), coord(2010, 1000)}) {
    e.Reset();
    e.foundObject = old;
    e.pickPoint = p;
    e.BreakAtPoint(false, 2);
    EXPECT_TRUE(dt::ExistObj(old));
    EXPECT_EQ(e.firstNew, 0);
  }
  e.Reset();
  e.foundObject = old;
  e.pickPoint = {2000, 0};  // the joint of pieces 2 and 3: piece 3 is broken
  e.BreakAtPoint(false, 2);
  EXPECT_FALSE(dt::ExistObj(old));
  const CSegment a(e.firstNew), b(e.secondNew);
  // The half of the third piece before the point has no length and is dropped, so the parts have 2
  // and 1 pieces, not 3 and 1.
  EXPECT_EQ(a.segPar.pieces.size(), 2u);
  ASSERT_EQ(b.segPar.pieces.size(), 1u);
  EXPECT_EQ(b.segPar.pieces[0].end.pos, coord(2000, 1000));
  EXPECT_EQ(a.segPar.pieces.back().end.link, b.segPar.pieces[0].start.id);
}

TEST_F(EditEntity, BreakKeepsTheOuterNeighboursConnected) {
  const dt::reference left = Stored({{-1000, 0}, {0, 0}});
  const dt::reference pipe = Stored({{0, 0}, {1000, 0}});
  CSegment joined(pipe);
  ASSERT_TRUE(joined.ConnectEnds(true, -1));
  CEditEntity e(0);
  e.foundObject = pipe;
  e.pickPoint = {500, 0};
  e.BreakAtPoint(false, -1);
  ASSERT_NE(e.firstNew, 0);
  const CSegment a(e.firstNew);
  dt::reference neighbour = 0;
  CSegment probe(0);
  // The neighbour is looked up by the middle of the left pipe, not by the reference kept from its
  // creation, so the check reads whatever object stands there after the break.
  probe.FindItemAt(neighbour, {-500, 0}, -1);
  ASSERT_NE(neighbour, 0);
  (void)left;
  const CSegment l(neighbour);
  EXPECT_EQ(l.segPar.pieces[0].end.link, a.segPar.pieces[0].start.id);
  EXPECT_EQ(a.segPar.pieces[0].start.link, l.segPar.pieces[0].end.id);
}

TEST_F(EditEntity, RebuildDrawsMarkedCommunicationsAnewAndLeavesTheOthers) {
  const dt::reference marked = Stored({{0, 0}, {1000, 0}});
  const dt::reference plain = Stored({{0, 500}, {1000, 500}});
  CSegment s(marked);
  ASSERT_TRUE(s.MarkForRebuild());
  // The count is set by hand to 2 although one pipe is marked, so the 0 expected below shows that
  // it is cleared, not lowered by one for the redrawn pipe.
  Library().changedObjectCount = 2;
  RebuildLibraryObjects();
  EXPECT_FALSE(dt::ExistObj(marked));
  EXPECT_TRUE(dt::ExistObj(plain));
  EXPECT_EQ(Library().changedObjectCount, 0);
  const auto all = Communications();
  ASSERT_EQ(all.size(), 2u);
  // The pipe drawn anew takes the old one's place in the document.
  EXPECT_EQ(all[1], plain);
  const CSegment redrawn(all[0]);
  EXPECT_EQ(redrawn.segPar.id, s.segPar.id);
  // The mark went with the old object: a second rebuild changes nothing.
  RebuildLibraryObjects();
  EXPECT_TRUE(dt::ExistObj(all[0]));
}

}  // namespace
}  // namespace utilnet
