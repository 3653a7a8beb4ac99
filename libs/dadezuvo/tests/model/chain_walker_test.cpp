/*
 * Checks how the chain walker follows numbered link rows from one drawing object to the next. The
 * first fixture places objects with a number and a kind by hand and ties them with link rows, so
 * the test decides where a step leads. The later fixtures walk a chain laid by the route machine
 * and check lengths, conductors and the objects left in the drawing. Walks write to the drawing as
 * well as return values, so results are read back from groups, kind records and attributes.
 * Records and links have to be on the objects before a walk starts.
 */
#include "dadezuvo/grouplines/chain_walker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "dadezuvo_host_test.h"
#include "dadezuvo/grouplines/cable_groups.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "grouplines_fixture.h"
#include "dadezuvo/boards/library_objects.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/records/attr_handles.h"

namespace dadezuvo {
namespace {

// Pieces and links are attributes on objects of the host document, so a new sheet is opened for
// each test, and the library path is set before any of them is made: Piece and Link both hand it
// to Create.
class ChainWalkerTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    // A fatal failure in SetUp keeps the test body from running, so no test draws without an
    // attached document.
    ASSERT_TRUE(appbase::AttachActiveDocument());
    App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
  }
  void TearDown() override {
    // Freed before the base TearDown, while the host is still up.
    AttrHandles().FreeCommandObjects();
    DadezuvoHostTest::TearDown();
  }
  // A library object at (x, 0) with its record number and kind.
  static dt::reference Piece(double x, double number, double kind) {
    dt::Macro(0);
    // The line reaches only 0.05 to either side of x, so the test distances keep their meaning: a
    // piece at 205.1 begins at 205.05, still more than 5 from the point 200.
    dt::LineSeg(x - 0.05, 0, x + 0.05, 0, 1);
    const dt::reference object = dt::EndObj();
    appbase::CLibAttr attr;
    // Fills the six columns in record order: number, kind, l, n, pe and one more. The -1 appends a
    // value, where Link later addresses columns 0 to 2 by index.
    for (const double v : {number, kind, 0.0, 0.0, 0.0, 0.0}) attr.SetDouble(v, -1);
    const int made = attr.Create(object, App().settings.latPath.c_str(), attrtype::kObjectRecord, "", 0, 0, 0);
    // EXPECT, because gtest's fatal assertions return without a value and do not compile in a
    // function that returns an object.
    EXPECT_NE(made, 0);
    attr.WriteRow(made, 0, "");
    return object;
  }
  // Gives the object one attribute of the link type with a row of number, x and y for each entry.
  // The three zeros only lay out the columns for Create; the loop then overwrites them by index.
  static void Link(dt::reference object, double type, std::vector<CChainLink> rows) {
    appbase::CLibAttr attr;
    for (int c = 0; c < 3; ++c) attr.SetDouble(0.0, -1);
    const int made = attr.Create(object, App().settings.latPath.c_str(), type, "", 0, 0, 0);
    ASSERT_NE(made, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      attr.SetDouble(rows[r].number, 0);
      attr.SetDouble(rows[r].x, 1);
      attr.SetDouble(rows[r].y, 2);
      // The first entry goes into row 0 and the following ones are appended by -1, so the rows
      // keep the order of the list.
      attr.WriteRow(made, r == 0 ? 0 : -1, "");
    }
  }
  static bool Holds(dt::reference group, dt::reference object) {
    const auto members = dt::GroupObjects(group);
    return std::find(members.begin(), members.end(), object) != members.end();
  }
};

TEST_F(ChainWalkerTest, TheNextObjectIsFoundRoundItsPointOrAmongAllRecords) {
  const dt::reference start = Piece(0, 1, 3.001);
  const dt::reference near = Piece(104.9, 2, 3.001);  // 4.9 from its stored point
  const dt::reference far = Piece(205.1, 3, 3.001);   // 5.1 from it
  Link(start, attrtype::kChainLinks, {{2.009, 100, 0}});  // numbers within 0.01 match
  Link(near, attrtype::kChainLinks, {{3, 200, 0}});
  Link(far, attrtype::kChainLinks, {{3.011, 300, 0}});  // 0.011 off: no object has it
  CChainWalker walker;
  walker.mode = 99;  // a mode that only follows
  dt::reference group = 0;
  // The count leaves out the start. The link of `near` points to 200, where nothing stands close
  // enough, so `far` is found by its number 3 instead. The link of `far` asks for 3.011, and its
  // own 3 is 0.011 away, so the walk ends at two.
  EXPECT_EQ(walker.FollowChain(attrtype::kChainLinks, start, 0, group, false, dt::MACRO_OBJ), 2);
  EXPECT_TRUE(Holds(group, near));
  EXPECT_TRUE(Holds(group, far));
  EXPECT_TRUE(walker.SearchedAll());  // the last found only among all records

  CChainWalker find;  // mode 0 stops at the first match
  EXPECT_EQ(find.FollowChain(attrtype::kChainLinks, start, 0, group, false, dt::MACRO_OBJ), 1);
  EXPECT_EQ(find.found, near);
  EXPECT_FALSE(find.SearchedAll());

  dt::reference none = 0;
  // The piece numbered 9 has no link attribute at all, so there is nothing to follow and the count
  // is 0.
  EXPECT_EQ(find.FollowChain(attrtype::kChainLinks, Piece(900, 9, 3.001), 0, none, false, dt::MACRO_OBJ), 0);
}

TEST_F(ChainWalkerTest, JoiningStopsAtABoxAndTheTreeBelowABoxStopsAtSwitches) {
  const dt::reference start = Piece(0, 1, 3.001);
  const dt::reference lamp = Piece(100, 2, 3.001);
  const dt::reference box = Piece(200, 3, chainkind::kBox);
  Link(start, attrtype::kChainLinks, {{2, 100, 0}});
  Link(lamp, attrtype::kChainLinks, {{3, 200, 0}});
  Link(box, attrtype::kChainLinks, {{0, 0, 0}});
  // `joined` goes in as the object to start from and comes back as the group. The walk goes from 1
  // to the lamp 2 at 100 and on to the box 3 at 200, which ends it without becoming a member.
  dt::reference joined = start;
  CChainWalker join;
  EXPECT_TRUE(join.JoinChainGroup(joined, 0, [] { return true; }));
  EXPECT_NE(joined, start);
  EXPECT_TRUE(Holds(joined, start));
  EXPECT_TRUE(Holds(joined, lamp));
  EXPECT_FALSE(Holds(joined, box));

  // Below the box: branch 1 two lamps, branch 2 a switch and the lamp behind it.
  const dt::reference feed = Piece(-100, 10, 3.001);
  // The feed's link names the box directly, number 3 at 200, so one step leads there and the tree
  // is taken from the box's branch ends, not from its chain links.
  Link(feed, attrtype::kChainLinks, {{3, 200, 0}});
  const dt::reference a = Piece(300, 11, 3.001), b = Piece(400, 12, 3.001);
  const dt::reference sw = Piece(500, 13, chainkind::kSwitch), hidden = Piece(600, 14, 3.001);
  // One row for each branch. 11 leads to `a`, whose row leads to `b`, where the zero row names no
  // object and the branch ends. 13 leads to the switch, the only way to `hidden`, so stopping
  // there must leave out both.
  Link(box, attrtype::kBranchEnds, {{11, 300, 0}, {13, 500, 0}});
  Link(a, attrtype::kBranchEnds, {{12, 400, 0}});
  Link(b, attrtype::kBranchEnds, {{0, 0, 0}});
  Link(sw, attrtype::kBranchEnds, {{14, 600, 0}});
  CChainWalker tree;
  const dt::reference below = tree.CollectGroupTree(feed);
  ASSERT_NE(below, 0);
  EXPECT_EQ(tree.Box(), box);
  EXPECT_TRUE(Holds(below, a));
  EXPECT_TRUE(Holds(below, b));
  EXPECT_FALSE(Holds(below, sw));
  EXPECT_FALSE(Holds(below, hidden));
}

TEST_F(ChainWalkerTest, ARunIsDeletedUpToTheNextBoxOnlyWhenConfirmed) {
  const dt::reference from = Piece(0, 1, chainkind::kBox);
  const dt::reference s1 = Piece(100, 2, chainkind::kSegment), s2 = Piece(200, 3, chainkind::kSegment);
  const dt::reference to = Piece(300, 4, chainkind::kBox);
  Link(from, attrtype::kStartLinks, {{2, 100, 0}});
  Link(s1, attrtype::kStartLinks, {{3, 200, 0}});
  Link(s2, attrtype::kStartLinks, {{4, 300, 0}});
  Link(to, attrtype::kStartLinks, {{0, 0, 0}});
  // The far box refers back to the run twice: branch row 1 names the box the run comes from, and
  // the end link names 3, its last segment. Deleting the run has to remove both, while row 9
  // belongs to another branch and must stay.
  Link(to, attrtype::kBranchEnds, {{1, 0, 0}, {9, 500, 0}});
  Link(to, attrtype::kEndLinks, {{3, 200, 0}});
  CChainWalker walker;
  dt::reference run = 0;
  // Deletion is asked for here, but the callback refuses, so the call fails and the segments stay.
  EXPECT_FALSE(walker.SelectOrDeleteRun(from, [] { return false; }, true, run));
  EXPECT_TRUE(dt::ExistObj(s1));
  ASSERT_TRUE(walker.SelectOrDeleteRun(from, [] { return true; }, false, run));  // selected only
  EXPECT_TRUE(Holds(run, s1));
  EXPECT_TRUE(Holds(run, s2));
  EXPECT_FALSE(Holds(run, to));
  // Only the selection is dissolved; the segments stay in the drawing for the deleting call, which
  // starts with no group.
  dt::ClearGroup(run);
  run = 0;
  ASSERT_TRUE(walker.SelectOrDeleteRun(from, [] { return true; }, true, run));
  EXPECT_FALSE(dt::ExistObj(s1));
  EXPECT_FALSE(dt::ExistObj(s2));
  EXPECT_TRUE(dt::ExistObj(to));
  const std::vector<CChainLink> left = ReadChainLinks(to, attrtype::kBranchEnds);
  ASSERT_EQ(left.size(), 1u);  // the branch of the deleted run went
  EXPECT_DOUBLE_EQ(left[0].number, 9);
  EXPECT_TRUE(ReadChainLinks(to, attrtype::kEndLinks).empty());  // its only row went with the attribute
  // This fixture's TearDown does not complete the library objects, so the test does it while its
  // sheet is still open.
  CompleteLibraryObjects();
}

TEST_F(ChainWalkerTest, ConductorsCarryAlongTheChainAndABoxWaitsForItsOtherBranches) {
  // Piece writes zeros for the conductors, so the record's row 0 is written again with l, n and
  // pe. Number and kind are repeated because all six columns are set.
  const auto lamp = [&](double x, double number, double l, double n, double pe) {
    const dt::reference object = Piece(x, number, 3.001);
    appbase::CLibAttr attr;
    for (const double v : {number, 3.001, l, n, pe, 0.0}) attr.SetDouble(v, -1);
    attr.WriteRow(attr.Find(object, attrtype::kObjectRecord, 0, 0, 0), 0, "");
    return object;
  };
  const dt::reference feed = Piece(0, 1, 3.001);
  const dt::reference a = lamp(100, 2, 1, 1, 1), b = lamp(200, 3, 1, 0, 0), c = lamp(300, 4, 1, 0.5, 0);
  const dt::reference box = Piece(400, 5, chainkind::kBox);
  Link(feed, attrtype::kChainLinks, {{2, 100, 0}});
  Link(a, attrtype::kChainLinks, {{3, 200, 0}});
  Link(b, attrtype::kChainLinks, {{4, 300, 0}});
  Link(c, attrtype::kChainLinks, {{5, 400, 0}});
  Link(box, attrtype::kChainLinks, {{0, 0, 0}});
  Link(box, attrtype::kBranchEnds, {{4, 300, 0}, {9, 900, 0}});  // two branches meet in it
  // Has to be set before the walk: the mark makes `c` start from its own 2 conductors instead of
  // the 3 that `b` was raised to.
  appbase::CLibAttr restart(attrtype::kSumRestart, appbase::kAttrDouble);
  ASSERT_TRUE(restart.SetValueOf(c, 1, App().settings.latPath.c_str(), 0, false, ""));

  std::vector<CCableRunRecord> kinds;
  CChainWalker walker;
  ASSERT_TRUE(walker.CollectConductors(feed, kinds));
  // a: 3 conductors; b raised to the carried 3 (no new kind); c restarts the sum: 1 + 1 (0.5 up).
  ASSERT_EQ(kinds.size(), 2u);
  EXPECT_EQ(kinds[0].Conductors(true), 3);
  EXPECT_EQ(kinds[1].Conductors(true), 2);
  // Returns the four columns of the first wires row, or an empty vector if the object has none or
  // the row cannot be read. An object the walk never reached thus fails the comparison instead of
  // passing for zeros.
  const auto wiresOf = [](dt::reference object) {
    appbase::CLibAttr attr;
    for (int i = 0; i < 4; ++i) attr.SetDouble(0.0, -1);
    const int found = attr.Find(object, attrtype::kWires, 0, 0, 0);
    std::vector<int> out;
    if (found != 0 && attr.ReadRow(found, 0) != 0)
      for (int i = 0; i < 4; ++i) out.push_back(static_cast<int>(attr.GetColumnDouble(i)));
    return out;
  };
  EXPECT_EQ(wiresOf(b), (std::vector<int>{3, 0, 0, 0}));
  // The box counts its first arrival and waits: the carried conductors are kept in it.
  EXPECT_EQ(wiresOf(box), (std::vector<int>{2, 0, 0, 0}));
  appbase::CLibAttr counter(attrtype::kBoxCounter, appbase::kAttrDouble);
  // The box has two branch rows and only the arrival from `c` took place, so the counter stands at
  // 1 of 2.
  EXPECT_DOUBLE_EQ(counter.GetRealOf(box, 0), 1);
}

}  // namespace
}  // namespace dadezuvo

namespace dadezuvo {
namespace {

class CableWalkTest : public testing::GroupLineTest {};

// A routed chain board - box - three luminaires, walked back from the last luminaire.
TEST_F(CableWalkTest, TheSegmentsOfAChainTakeTheirKindsConductorsLengthsAndDrops) {
  MakePlan(false);
  // The walk reads its chain from the drawing, so the route is built and finished first; the four
  // segments measured below come from it.
  CRouteMachine m(Context(false));
  ASSERT_TRUE(m.Start());
  BuildRoute(m);
  m.Finish();
  for (const dt::reference lamp : lamps) {
    ObjectRecord r{};
    ASSERT_TRUE(ReadObjectRecord(lamp, r));
    r[5] = 2.0;  // mounted at 2 m, the cable laid at 2.4 m
    WriteObjectRecord(lamp, r);
    WriteAttrRow(lamp, attrtype::kWires, {1, 1, 1, 0}, false);
  }
  WriteAttrRow(box, attrtype::kWires, {1, 1, 1, 0}, false);
  CCableRunRecord three;
  three.l = three.n = three.pe = 1;
  three.layingLevel = 2.4;
  three.cableName = "ЭО_3";
  CCableRunRecord five;
  five.l = 3, five.n = five.pe = 1;
  // A kind is chosen by its conductors: the wires 1 + 1 + 1 = 3 fit `three`, while `five` needs 3
  // + 1 + 1 = 5. With `five` in front, taking simply the first kind would show up as a length in
  // kinds[0].
  std::vector<CCableRunRecord> kinds{five, three};
  CChainWalker walker;
  ASSERT_TRUE(walker.CalculateCables(lamps[2], kinds));
  // Four segments of 1000 mm; each luminaire's drop of 400 mm counts twice.
  EXPECT_NEAR(kinds[1].length, 4 * 1000.0 + 3 * 2 * 400.0, 1e-6);
  EXPECT_EQ(kinds[1].verticalRuns, 4);  // three luminaires and the box
  EXPECT_EQ(kinds[1].kind, 3);
  EXPECT_DOUBLE_EQ(kinds[0].length, 0);
  const std::vector<dt::reference> segments = dt::GroupObjects(kinds[1].runGroup);
  ASSERT_EQ(segments.size(), 4u);
  double lengths = 0;
  for (const dt::reference s : segments) {
    ObjectRecord r{};
    ASSERT_TRUE(ReadObjectRecord(s, r));
    // Columns 2 to 4 of a segment's record are l, n and pe, into which the walk has put the
    // conductors of the chosen kind.
    EXPECT_DOUBLE_EQ(r[2] + r[3] + r[4], 3);
    lengths += SegmentLength(s);
  }
  // Every drop goes into the segment walked last (the first luminaire's into the one feeding it).
  EXPECT_NEAR(lengths, 4 * 1000.0 + 3 * 2 * 400.0, 1e-6);
}

// The cable library's fragment of the power cables, or a library that is not there.
CableRow CableRowOf(const std::string& library) {
  // The library path is the only part that varies, so the readable and the missing library are
  // tried with an otherwise equal row.
  CableRow row;
  row[cablecol::kCheck] = "1";
  row[cablecol::kMark] = "ВВГ 3х1,5";
  row[cablecol::kLibrary] = library;
  row[cablecol::kFolder] = "|01 ЭО Электроосвещение|0101 Кабели и провода|010101 Кабели силовые с ПВХ изоляцией|";
  row[cablecol::kSection] = "DATA_1";
  return row;
}

// The length of a macro's line parts; their styles into `styles`.
double PartLength(dt::reference macro, std::vector<int>& styles) {
  // Appends to `styles` without clearing it, so the caller passes an empty vector. A part whose
  // parameters cannot be read is skipped and makes the sum too short, which the length check then
  // shows.
  double length = 0;
  const dt::reference it = dt::CreateIterator(dt::LINESEG_OBJ, macro);
  for (dt::reference p = dt::MoveIterator(it, dt::kFirstObject); p != 0; p = dt::MoveIterator(it, dt::kNextObject)) {
    dt::LineSegParam line{};
    if (dt::GetObjParam(p, &line, sizeof line, 0) == 0) continue;
    length += std::hypot(line.x2 - line.x1, line.y2 - line.y1);
    styles.push_back(line.style);
  }
  dt::DeleteIterator(it);
  return length;
}

// Runs one scenario for both outcomes of reading the cable fragment. Lengths, conductors and links
// must not depend on the library, so they are checked alike; only whether the segments are
// replaced follows `libraryThere`.
class CableObjectTest : public CableWalkTest {
 protected:
  void Walk(bool libraryThere) {
    MakePlan(false);
    CRouteMachine m(Context(false));
    ASSERT_TRUE(m.Start());
    BuildRoute(m);
    m.Finish();
    for (const dt::reference lamp : lamps) WriteAttrRow(lamp, attrtype::kWires, {1, 1, 1, 0}, false);
    WriteAttrRow(box, attrtype::kWires, {1, 1, 1, 0}, false);
    // The references are noted before the walk, since only they can tell afterwards whether an
    // object is the old segment or a new one.
    std::vector<dt::reference> before;
    for (const COwnedRow& owned : ReadAllAttrRows(attrtype::kObjectRecord, 6))
      if (IsChainKind(owned.row[1], chainkind::kSegment)) before.push_back(owned.owner);
    ASSERT_EQ(before.size(), 4u);
    CGroupCables cables;
    cables.rows = {CableRowOf(libraryThere ? std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Кабели.lfr" : "/nowhere/Кабели.lfr")};
    CCableRunRecord three;
    three.l = three.n = three.pe = 1;
    // Index into cables.rows, which ties the kind to its fragment. The walker holds only a pointer
    // to `cables`, so that object has to outlive both calculations.
    three.assignedRow = 0;
    three.cableName = "ЭО_3";
    three.restyle = 1;
    std::vector<CCableRunRecord> kinds{three};
    CChainWalker walker;
    walker.cables = &cables;
    ASSERT_TRUE(walker.CalculateCables(lamps[2], kinds));
    // No mounting height or laying level is set here, so no drops are added and the four segments
    // give 4000 mm.
    EXPECT_NEAR(kinds[0].length, 4 * 1000.0, 1e-6);
    const std::vector<dt::reference> laid = dt::GroupObjects(kinds[0].runGroup);
    ASSERT_EQ(laid.size(), 4u);
    double lengths = 0;
    for (const dt::reference c : laid) {
      // Without its fragment a kind keeps its segments; nothing is deleted.
      EXPECT_EQ(dt::ObjectType(c), libraryThere ? dt::MACRO_OBJ : dt::LINESEG_OBJ);
      EXPECT_EQ(std::count(before.begin(), before.end(), c), libraryThere ? 0 : 1);
      ObjectRecord r{};
      ASSERT_TRUE(ReadObjectRecord(c, r));
      EXPECT_TRUE(IsChainKind(r[1], chainkind::kSegment));
      EXPECT_DOUBLE_EQ(r[2] + r[3] + r[4], 3);
      // One link row at either end: a replacement has to take over the links of its segment, or
      // the second calculation could not follow the chain through it.
      EXPECT_EQ(ReadAttrRows(c, attrtype::kStartLinks, 3).size(), 1u);
      EXPECT_EQ(ReadAttrRows(c, attrtype::kEndLinks, 3).size(), 1u);
      if (libraryThere) {
        std::vector<int> styles;
        EXPECT_NEAR(PartLength(c, styles), 1000.0, 1e-6);
        EXPECT_EQ(styles, std::vector<int>{9});  // the kind restyles its cables
      }
      lengths += SegmentLength(c);
    }
    EXPECT_NEAR(lengths, 4 * 1000.0, 1e-6);
    for (const dt::reference s : before) EXPECT_EQ(dt::ExistObj(s), !libraryThere);
    dt::ClearGroup(kinds[0].runGroup);
    // Calculated again, the cable objects are laid anew in place of the old ones.
    DeleteAttrEverywhere(attrtype::kBoxCounter);
    kinds[0].runGroup = 0;
    kinds[0].length = 0;
    ASSERT_TRUE(walker.CalculateCables(lamps[2], kinds));
    EXPECT_NEAR(kinds[0].length, 4 * 1000.0, 1e-6);
    const std::vector<dt::reference> again = dt::GroupObjects(kinds[0].runGroup);
    EXPECT_EQ(again.size(), 4u);
    for (const dt::reference c : laid) EXPECT_EQ(dt::ExistObj(c), !libraryThere);
    dt::ClearGroup(kinds[0].runGroup);
  }
};

TEST_F(CableObjectTest, EachSegmentIsReplacedByItsKindsCableFragmentStretchedToIt) { Walk(true); }
TEST_F(CableObjectTest, AKindWhoseFragmentCannotBeReadKeepsItsSegments) { Walk(false); }

TEST_F(CableWalkTest, WithoutAKindOfItsConductorsTheWalkStopsAtTheFirstSegment) {
  MakePlan(false);
  CRouteMachine m(Context(false));
  ASSERT_TRUE(m.Start());
  BuildRoute(m);
  m.Finish();
  // Only the last luminaire, where the walk starts, gets wires: 2 + 1 + 1 = 4 conductors against
  // the 3 of the only kind offered. Nothing fits the first segment, so the kind keeps length 0 and
  // no group.
  WriteAttrRow(lamps[2], attrtype::kWires, {2, 1, 1, 0}, false);
  CCableRunRecord three;
  three.l = three.n = three.pe = 1;
  std::vector<CCableRunRecord> kinds{three};
  CChainWalker walker;
  walker.CalculateCables(lamps[2], kinds);
  EXPECT_DOUBLE_EQ(kinds[0].length, 0);
  EXPECT_EQ(kinds[0].runGroup, 0);
}

TEST(CableKindNumberTest, TheNumberAfterTheFirstBarFromTheFourthCharacter) {
  // An earlier bar is passed over: a_b_7 has bars in places 2 and 4, and the second one counts. In
  // ab_ the only bar is in place 3, so the result is -1. Places are bytes: in UTF-8 the bar of
  // ЭО_3 is the fifth byte, within the searched part.
  const std::pair<const char*, int> cases[] = {{"ЭО_3", 3}, {"abc_12", 12}, {"a_b_7", 7}, {"ab_", -1}, {"abcdef", -1}};
  for (const auto& [name, number] : cases) EXPECT_EQ(CableKindNumber(name), number) << name;
}

}  // namespace
}  // namespace dadezuvo
