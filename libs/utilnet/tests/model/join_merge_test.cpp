// Commands 12 and 13: joining two communications and merging a chain of one identity.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "utilnet/commands/edit_entity.h"
#include "documentation_fixture.h"
#include "ui/driver.h"

namespace utilnet {
namespace {

using testing::DocCommunication;
using testing::DocPiece;

// Runs the join and merge commands with scripted cursor picks and examines the communications left
// on the sheet. Each test draws its pieces, loads the picks into the UI driver, which must happen
// before the command starts, and then collects the communications anew. Both commands replace the
// objects they work on, so the references from before the command serve only to check whether
// those objects still exist.
class JoinMerge : public testing::UtilnetTest {
 protected:
  void SetUp() override {
    UtilnetTest::SetUp();
    NewSheet();
    ASSERT_TRUE(utilnet::Settings().Load());
  }

  // Wraps each macro of the segment command that has no owner, in the order of the document's
  // list; the tests rely on that order when they index the result. The items are read at the time
  // of the call, so call it again after a command has run.
  static std::vector<std::unique_ptr<CSegment>> Communications() {
    std::vector<std::unique_ptr<CSegment>> found;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* m = std::get_if<host::MacroData>(&o.data);
      if (m && m->command == cmd::kSegment && !o.owner) found.push_back(std::make_unique<CSegment>(o.ref.value()));
    }
    return found;
  }
  // Turns each point into one answer to a cursor request. The closing cancel ends a command that
  // would go on asking; it is left out where the command is expected to stop by itself.
  static void Picks(const std::vector<coord>& points, bool cancel = true) {
    nlohmann::json steps = nlohmann::json::array();
    for (const coord& p : points) steps.push_back({{"request", "cursor"}, {"value", {{"pick", {p.x, p.y}}}}});
    if (cancel) steps.push_back({{"request", "cursor"}, {"cancel", true}});
    ui::TheDriver().Load(steps);
  }
  static void Join(const std::vector<coord>& picks) {
    Picks(picks);
    CEditEntity(cmd::kJoin).JoinSections();
  }
  static void ExpectPiece(const CElementLine& p, coord a, coord b) {
    EXPECT_EQ(p.start.pos, a) << p.start.pos.x << "," << p.start.pos.y;
    EXPECT_EQ(p.end.pos, b) << p.end.pos.x << "," << p.end.pos.y;
  }
};

TEST_F(JoinMerge, PiecesThatStopShortAreExtendedAndConnected) {
  const dt::reference a = DocCommunication({{0, 0}, {1000, 0}});
  const dt::reference b = DocCommunication({{1500, 500}, {1500, 2000}});
  Join({{500, 0}, {1500, 1000}});
  EXPECT_FALSE(dt::ExistObj(a));
  EXPECT_FALSE(dt::ExistObj(b));
  const auto all = Communications();
  ASSERT_EQ(all.size(), 2u);
  const CElementLine& l1 = all[0]->segPar.pieces.at(0);
  const CElementLine& l2 = all[1]->segPar.pieces.at(0);
  // The lines y = 0 and x = 1500 meet at (1500, 0): the first piece grows there from (1000, 0),
  // the second from (1500, 500). Their far ends stay.
  ExpectPiece(l1, {0, 0}, {1500, 0});
  ExpectPiece(l2, {1500, 0}, {1500, 2000});
  EXPECT_EQ(l1.end.link, l2.start.id);
  EXPECT_EQ(l2.start.link, l1.end.id);
  EXPECT_NE(l1.end.cutAngle, 0) << "a corner is cut";
}

TEST_F(JoinMerge, CrossingAndCollinearPiecesKeepThePickedParts) {
  // The pick decides which part survives. With the crossing at (1000, 0), a pick at (300, 0) keeps
  // x from 0 to 1000 and one at (1700, 0) keeps 1000 to 2000. The direction of a piece does not
  // change, so the end that meets the other piece can be its start.
  struct Case {
    std::vector<coord> first, second;
    coord pick1, pick2;
    coord want1a, want1b, want2a, want2b;
  } const cases[] = {
      // Crossing: each is cut back at the crossing.
      {{{0, 0}, {2000, 0}}, {{1000, -1000}, {1000, 1000}}, {300, 0}, {1000, 700},
       {0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}},
      {{{0, 0}, {2000, 0}}, {{1000, -1000}, {1000, 1000}}, {1700, 0}, {1000, -700},
       {1000, 0}, {2000, 0}, {1000, -1000}, {1000, 0}},
      // Collinear: the second reaches the first's end nearer to its start.
      {{{0, 0}, {1000, 0}}, {{1500, 0}, {3000, 0}}, {500, 0}, {2000, 0},
       {0, 0}, {1000, 0}, {1000, 0}, {3000, 0}},
  };
  for (const Case& c : cases) {
    // Clears the previous case, so that indexes 0 and 1 are the two communications of this one.
    for (auto& s : Communications()) dt::DeleteObj(s->Object());
    DocCommunication(c.first);
    DocCommunication(c.second);
    Join({c.pick1, c.pick2});
    const auto all = Communications();
    ASSERT_EQ(all.size(), 2u);
    ExpectPiece(all[0]->segPar.pieces.at(0), c.want1a, c.want1b);
    ExpectPiece(all[1]->segPar.pieces.at(0), c.want2a, c.want2b);
    // Which end is connected depends on the part kept, so it is enough that one of them is.
    EXPECT_FALSE(all[0]->segPar.pieces[0].start.IsFree() && all[0]->segPar.pieces[0].end.IsFree());
  }
}

TEST_F(JoinMerge, BadPicksAreRefusedWithTheirMessages) {
  // The middle piece, then the same communication twice: each is refused and the pick goes on.
  const dt::reference a = DocCommunication({{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}});
  const dt::reference b = DocCommunication({{2500, 2000}, {2500, 3000}});
  // The pick at (1000, 500) hits the middle piece and is refused; (1500, 1000) takes the last
  // piece; (1800, 1000) hits the same communication and is refused; (2500, 2500) supplies the
  // second.
  Join({{1000, 500}, {1500, 1000}, {1800, 1000}, {2500, 2500}});
  EXPECT_EQ(CountTraced("Укажите КОНЕЧНЫЙ участок"), 1);
  EXPECT_EQ(CountTraced("Эта коммуникация уже выбрана"), 1);
  EXPECT_FALSE(dt::ExistObj(a)) << "joined after all";
  EXPECT_FALSE(dt::ExistObj(b));

  // Parallel pieces end the command with nothing changed; its later picks are not taken.
  for (auto& s : Communications()) dt::DeleteObj(s->Object());
  const dt::reference c = DocCommunication({{0, 0}, {1000, 0}});
  const dt::reference d = DocCommunication({{0, 500}, {1000, 500}});
  Picks({{500, 0}, {500, 500}, {200, 0}}, false);
  CEditEntity(cmd::kJoin).JoinSections();
  EXPECT_EQ(CountTraced("Указанные отрезки параллельны"), 1);
  EXPECT_TRUE(dt::ExistObj(c));
  EXPECT_TRUE(dt::ExistObj(d));
}

TEST_F(JoinMerge, EndsAtDifferentHeightsMeetInPlanUnconnected) {
  DocCommunication({{0, 0}, {1000, 0}});
  // Raises the whole second communication by its base point to 300 while the first stays at its
  // own level. The ends still meet in plan, but points at different heights must not be linked.
  DocCommunication({{1500, 500}, {1500, 2000}}, [](CSegmentPar& p) { p.basePoint.z = 300; });
  Join({{500, 0}, {1500, 1000}});
  const auto all = Communications();
  ASSERT_EQ(all.size(), 2u);
  ExpectPiece(all[0]->segPar.pieces.at(0), {0, 0}, {1500, 0});
  ExpectPiece(all[1]->segPar.pieces.at(0), {1500, 0}, {1500, 2000});
  EXPECT_TRUE(all[0]->segPar.pieces[0].end.IsFree());
  EXPECT_TRUE(all[1]->segPar.pieces[0].start.IsFree());
}

// Three communications of one identity in a chain, the first drawn backwards, each at its own level.
struct Chain {
  CSegmentPar a, b, c;
  Chain() {
    // Piece heights count from the base point. The three split the same absolute height
    // differently: 100 + 0 here, 0 + 100 for b and 50 + 50 for c.
    a.pieces = {DocPiece({1000, 0}, {0, 0})};
    a.basePoint.z = 100;
    b.pieces = {DocPiece({1000, 0}, {2000, 0}, 100, 100)};
    c.pieces = {DocPiece({2000, 0}, {3000, 0}, 50, 50), DocPiece({3000, 0}, {3000, 1000}, 50, 50)};
    c.pieces[0].end.Connect(c.pieces[1].start);
    c.basePoint.z = 50;
    // As the first is drawn backwards, its start is what touches the second: two starts are
    // linked, and a merge has to turn this piece round.
    a.pieces[0].start.Connect(b.pieces[0].start);
    b.pieces[0].end.Connect(c.pieces[0].start);
    b.id = NewGuid();
  }
  // Draws a communication without points and fills it through the callback. The pieces bring their
  // point ids and links along, so connections made between the parameter sets also hold between
  // the stored objects. The id is passed separately, which lets a test give neighbours the same
  // identity or different ones.
  static dt::reference Store(const CSegmentPar& par, const Guid& id) {
    return DocCommunication({}, [&](CSegmentPar& p) {
      p.pieces = par.pieces;
      p.basePoint.z = par.basePoint.z;
      p.id = id;
    });
  }
};

TEST_F(JoinMerge, AChainOfOneIdentityBecomesOneWithAbsoluteHeightsKept) {
  Chain chain;
  const Guid id = chain.b.id;
  Chain::Store(chain.a, id);
  const dt::reference middle = Chain::Store(chain.b, id);
  Chain::Store(chain.c, id);
  // Unconnected to the chain, this one must come through the merge untouched.
  const dt::reference other = DocCommunication({{0, 3000}, {1000, 3000}});
  Picks({{1500, 0}});
  CEditEntity(cmd::kMerge).MergeSections();
  EXPECT_FALSE(dt::ExistObj(middle));
  EXPECT_TRUE(dt::ExistObj(other));
  const auto all = Communications();
  ASSERT_EQ(all.size(), 2u);
  // The untouched communication keeps its earlier place in the list, and the merged one was added
  // behind it.
  const auto& merged = all[1]->segPar;
  ASSERT_EQ(merged.pieces.size(), 4u);
  // The backward piece from (1000, 0) to (0, 0) has been turned, so that all four run one way.
  ExpectPiece(merged.pieces[0], {0, 0}, {1000, 0});
  ExpectPiece(merged.pieces[1], {1000, 0}, {2000, 0});
  ExpectPiece(merged.pieces[2], {2000, 0}, {3000, 0});
  ExpectPiece(merged.pieces[3], {3000, 0}, {3000, 1000});
  for (const auto& p : merged.pieces) {
    // Only the sum is checked: pieces from the three different levels now share one base point,
    // and their relative heights must have been adjusted to it.
    EXPECT_DOUBLE_EQ(p.start.z + merged.basePoint.z, 100);
    EXPECT_DOUBLE_EQ(p.end.z + merged.basePoint.z, 100);
  }
  EXPECT_EQ(merged.pieces[0].end.link, merged.pieces[1].start.id);
}

TEST_F(JoinMerge, AWalkStopsAtAnotherIdentityAnElementAndARing) {
  // Another identity at the start, an element at the end: the picked one stays alone.
  Chain chain;
  Chain::Store(chain.a, NewGuid());
  const dt::reference picked = Chain::Store(chain.b, chain.b.id);
  // The valve fills the gap from 2000 to 2020. The piece behind it carries the picked identity
  // too, so it is the element that must stop the walk, not a change of identity.
  testing::DocValve({2010, 0});
  CSegmentPar beyond;  // from the element's far side: not reached
  beyond.pieces = {DocPiece({2020, 0}, {3000, 0})};
  Chain::Store(beyond, chain.b.id);
  Picks({{1500, 0}});
  CEditEntity(cmd::kMerge).MergeSections();
  // Even with nothing to merge with, the picked communication is replaced by a new object.
  EXPECT_FALSE(dt::ExistObj(picked));
  // The neighbour of another identity, the picked one made anew, and the one beyond the element.
  EXPECT_EQ(Communications().size(), 3u);

  // Four of one identity round a square end as one communication of four pieces.
  for (auto& s : Communications()) dt::DeleteObj(s->Object());
  const std::vector<coord> corners{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  std::vector<CSegmentPar> sides(4);
  // The remainder closes the square: side 3 runs from (0, 1000) back to corner 0.
  for (std::size_t i = 0; i < 4; ++i) sides[i].pieces = {DocPiece(corners[i], corners[(i + 1) % 4])};
  // A second loop is needed because connecting side i requires the piece of side i + 1 to be in
  // place, and the last side links back to the first.
  for (std::size_t i = 0; i < 4; ++i) sides[i].pieces[0].end.Connect(sides[(i + 1) % 4].pieces[0].start);
  for (const auto& side : sides) Chain::Store(side, sides[0].id);
  Picks({{500, 0}});
  CEditEntity(cmd::kMerge).MergeSections();
  const auto all = Communications();
  ASSERT_EQ(all.size(), 1u);
  // The walk has to end when it comes round to a side it already has; four pieces show that each
  // side was taken once.
  EXPECT_EQ(all[0]->segPar.pieces.size(), 4u);
}

}  // namespace
}  // namespace utilnet
