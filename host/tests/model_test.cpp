// The host model as a whole: references, the drawing context of each document, the index from
// reference to object and what a reset leaves.
#include <gtest/gtest.h>

#include <concepts>
#include <type_traits>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "ui/driver.h"

namespace {

// Each kind of reference is its own type: a mix-up does not compile, and a plain reference becomes a
// typed one only when asked to.
static_assert(!std::is_convertible_v<host::ViewRef, host::ObjectRef>);
// The convertible check rules out only implicit conversion; this one rules out an explicit
// ObjectRef{view} as well, so the two are needed together.
static_assert(!std::is_constructible_v<host::ObjectRef, host::ViewRef>);
static_assert(!std::is_constructible_v<host::GroupRef, host::DocumentRef>);
// Read with the last assertion of this block: a plain reference is accepted by an explicit
// construction and refused by an implicit one, so a typed reference is made where the code says
// so.
static_assert(!std::is_convertible_v<dt::reference, host::ObjectRef>);
static_assert(!std::is_convertible_v<host::ObjectRef, dt::reference>);
// Comparing references of two kinds does not compile either, so an object and a view that happen
// to carry the same number cannot be taken for each other.
static_assert(!std::equality_comparable_with<host::ObjectRef, host::ViewRef>);
static_assert(!std::equality_comparable_with<host::TableRef, host::RelationRef>);
static_assert(std::is_constructible_v<host::ObjectRef, dt::reference>);

// The record is zeroed first, so the type is the one field that differs from zero. The tests rely
// on a side effect: the document created becomes the active one, and later drawing calls go into
// it.
dt::reference NewFragment() {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocFragment;
  return dt::CreateDocument(r);
}

// Throws instead of returning null, so a test that asks for a lost object ends there with its
// number in the message. The result refers to the host's own object and not to a copy, so it must
// not be used after that object is deleted.
const host::Object& ObjectOf(dt::reference ref) {
  const host::Object* o = host::inspect::FindObject(ref);
  if (!o) throw std::runtime_error("no object " + std::to_string(ref));
  return *o;
}

// Starts with kFirstObject, which rewinds the iterator, so one iterator can be walked several
// times. A reference of 0 ends the walk.
std::vector<dt::reference> Walk(dt::reference iterator) {
  std::vector<dt::reference> out;
  for (dt::reference r = dt::MoveIterator(iterator, dt::kFirstObject); r; r = dt::MoveIterator(iterator, dt::kNextObject))
    out.push_back(r);
  return out;
}

// The host keeps its documents, groups and registry for the whole process, so they are reset on
// both sides of a test: before it in case something was left over, after it so that nothing
// reaches the next one.
class Model : public ::testing::Test {
 protected:
  void SetUp() override { host::inspect::Reset(); }
  void TearDown() override { host::inspect::Reset(); }
};

// Document a is left with three things pending: a local system, an open macro and an open hatch.
// Document b must see none of them, and they must still be there when a becomes active again.
TEST_F(Model, SwitchingDocumentsWithAMacroOpenKeepsEachDocumentsObjectsApart) {
  const dt::reference a = NewFragment();
  // Moves the origin of a's local system to (100, 0), without turning or scaling it. A point drawn
  // at x = 0 in a therefore lies at 100, while in b it stays at 0.
  ASSERT_TRUE(dt::Mtr(100, 0, 0, 1));
  ASSERT_TRUE(dt::Macro(0));
  const dt::reference inA = dt::LineSeg(0, 0, 1, 0, 1);
  ASSERT_TRUE(dt::Hatch(0, 45, 3, 0, 0, 0));  // a hatch under construction in the macro

  const dt::reference b = NewFragment();  // the new document becomes active
  const dt::reference inB = dt::LineSeg(0, 0, 2, 0, 1);
  ASSERT_NE(inB, 0) << "a segment in the other document is no hatch boundary";
  EXPECT_EQ(dt::EndObj(), 0) << "nothing is open in the other document";
  EXPECT_FALSE(ObjectOf(inB).owner) << "the other document's object is no part of the open macro";
  EXPECT_EQ(std::get<host::SegmentData>(ObjectOf(inB).data).a.x, 0) << "nor under its local system";
  EXPECT_EQ(host::inspect::FindDocument(b)->objects.size(), 1u);

  ASSERT_TRUE(dt::SetActiveDocument(a));
  // This segment becomes the hatch's boundary and not an object of its own, which is why the count
  // for document a below is three.
  dt::LineSeg(0, 0, 0, 5, 1);  // into the open hatch
  // Open objects close from the innermost outwards: the first EndObj ends the hatch, the second
  // the macro around it. Swapping the two expectations would compare the wrong references.
  const dt::reference hatch = dt::EndObj();
  ASSERT_NE(hatch, 0);
  EXPECT_EQ(ObjectOf(hatch).type, dt::HATCH_OBJ);
  const dt::reference macro = dt::EndObj();
  ASSERT_NE(macro, 0);
  EXPECT_EQ(ObjectOf(inA).owner.value(), macro);
  EXPECT_EQ(ObjectOf(hatch).owner.value(), macro);
  // Drawn from x = 0 after the return to a, the boundary starts at 0 + 100 = 100.
  EXPECT_EQ(std::get<host::HatchData>(ObjectOf(hatch).data).boundary.at(0).segment.a.x, 100)
      << "the local system of the document stayed in force";
  // The three are the segment drawn first, the hatch and the macro; parts of a macro count among
  // the document's objects.
  EXPECT_EQ(host::inspect::FindDocument(a)->objects.size(), 3u);
  EXPECT_EQ(host::inspect::OpenIn(a).objects, 0u);
  // Closing the macro and the hatch does not end the local system; it lasts until DeleteMtr, which
  // this test does not call.
  EXPECT_EQ(host::inspect::OpenIn(a).transforms, 1u);
  EXPECT_EQ(host::inspect::OpenIn(b).transforms, 0u);
}

TEST_F(Model, GroupsOpenInOneDocumentDoNotCatchAnothersObjects) {
  const dt::reference a = NewFragment();
  // The group is left open on purpose while the next document is created.
  const dt::reference group = dt::NewGroup(1);
  const dt::reference b = NewFragment();
  const dt::reference inB = dt::LineSeg(0, 0, 1, 0, 1);
  EXPECT_EQ(dt::EndGroup(), 0) << "no group is open in the other document";
  EXPECT_EQ(host::inspect::FindDocument(b)->objects.size(), 1u);
  ASSERT_TRUE(dt::SetActiveDocument(a));
  EXPECT_TRUE(dt::GroupObjects(group).empty());
  // The EndGroup refused in b must not have closed this group behind its back: here it still ends
  // and gives its own reference.
  EXPECT_EQ(dt::EndGroup(), group);
  EXPECT_TRUE(dt::ExistObj(inB));
}

// Fills the host with state of many kinds, resets it once and then asks for each kind through the
// ordinary calls.
TEST_F(Model, ResetLeavesNothingBehind) {
  const dt::reference doc = NewFragment();
  const dt::reference seg = dt::LineSeg(0, 0, 1, 0, 1);
  ASSERT_TRUE(dt::SelectObject(seg, true));
  // The group, the local system and the macro are left unfinished, so the reset has to drop open
  // work as well as finished objects.
  dt::NewGroup(1);
  dt::Mtr(5, 5, 0, 1);
  dt::Macro(0);
  const dt::reference array = dt::CreateArray(1, 8);
  const dt::reference iterator = dt::CreateIterator(dt::ALL_OBJ, 0);
  const dt::reference db = dt::CreateDB("TXT_DB");
  dt::SetResultCode(7);
  dt::EnableTaskAccess(0);
  ASSERT_NE(array, 0);
  ASSERT_NE(db, 0);

  host::inspect::Reset();

  EXPECT_TRUE(host::inspect::OpenDocuments().empty());
  EXPECT_EQ(dt::ActiveDocument(), 0);
  EXPECT_TRUE(host::inspect::Groups().empty());
  EXPECT_EQ(host::inspect::RegistryCount(), 0u);
  EXPECT_TRUE(dt::SelectedObjects().empty());
  EXPECT_EQ(dt::ResultCode(), 0);
  EXPECT_TRUE(dt::TaskAccessEnabled());
  for (dt::reference gone : {doc, seg}) EXPECT_FALSE(dt::ExistObj(gone));
  EXPECT_EQ(dt::ArrayCount(array), 0);
  EXPECT_EQ(dt::MoveIterator(iterator, dt::kFirstObject), 0);
  EXPECT_FALSE(dt::DeleteDB(db));

  // A document made afterwards starts clean and never takes an old reference.
  const dt::reference fresh = NewFragment();
  // The database holds the last reference taken before the reset. A larger one here shows that
  // numbering went on, so an old reference kept by a caller cannot come to mean a new object.
  EXPECT_GT(fresh, db);
  EXPECT_EQ(host::inspect::OpenIn(fresh).objects, 0u);
  const dt::reference after = dt::LineSeg(0, 0, 1, 0, 1);
  // Had the macro opened before the reset survived, it would now own this segment.
  EXPECT_FALSE(ObjectOf(after).owner);
  // With the old shift by (5, 5) still in force the end would lie at x = 6 instead of 1.
  EXPECT_EQ(std::get<host::SegmentData>(ObjectOf(after).data).b.x, 1);
}

TEST_F(Model, ReferencesAreNeverReusedAndIteratorsFollowCreationOrder) {
  NewFragment();
  const dt::reference a = dt::LineSeg(0, 0, 1, 0, 1);
  const dt::reference b = dt::Circle(0, 0, 1, 1);
  const dt::reference c = dt::LineSeg(0, 0, 2, 0, 1);
  ASSERT_TRUE(dt::DeleteObj(b));
  // Created after b was deleted, this circle still gets a number above c: the one b gave up is not
  // filled again.
  const dt::reference d = dt::Circle(5, 5, 1, 1);
  EXPECT_GT(d, c);
  // The list is a, c, d in order of creation, whatever the type; the iterator below narrows the
  // same walk to circles and leaves d alone.
  EXPECT_EQ(Walk(dt::CreateIterator(dt::ALL_OBJ, 0)), (std::vector<dt::reference>{a, c, d}));
  EXPECT_EQ(Walk(dt::CreateIterator(dt::CIRCLE_OBJ, 0)), (std::vector<dt::reference>{d}));
  // An object deleted after the iterator was made is skipped.
  const dt::reference all = dt::CreateIterator(dt::ALL_OBJ, 0);
  // The iterator already exists when c is deleted. It must step from a to d and not hand out a
  // reference to an object that is gone.
  ASSERT_TRUE(dt::DeleteObj(c));
  EXPECT_EQ(Walk(all), (std::vector<dt::reference>{a, d}));
  // Two walks stepped in turn keep their own places; a deleted iterator hands out nothing.
  const dt::reference one = dt::CreateIterator(dt::ALL_OBJ, 0), two = dt::CreateIterator(dt::ALL_OBJ, 0);
  EXPECT_EQ(dt::MoveIterator(one, dt::kFirstObject), a);
  EXPECT_EQ(dt::MoveIterator(two, dt::kFirstObject), a);
  EXPECT_EQ(dt::MoveIterator(one, dt::kNextObject), d);
  EXPECT_EQ(dt::MoveIterator(two, dt::kNextObject), d);
  // The first iterator is now at its end, while the second keeps its own place after d.
  EXPECT_EQ(dt::MoveIterator(one, dt::kNextObject), 0);
  ASSERT_TRUE(dt::DeleteIterator(one));
  // Asking for the first object rewinds a live iterator, so 0 here comes from the deletion and not
  // from the end reached just before.
  EXPECT_EQ(dt::MoveIterator(one, dt::kFirstObject), 0);
  EXPECT_EQ(dt::MoveIterator(two, dt::kFirstObject), a);
}

TEST_F(Model, AGroupMergedIntoAnotherStaysOneOfItsMembersWhileItExists) {
  NewFragment();
  const dt::reference a = dt::LineSeg(0, 0, 1, 0, 1), b = dt::LineSeg(0, 1, 1, 1, 1), c = dt::Circle(0, 0, 1, 1);
  // The group is closed as soon as it is made, so it catches no drawing by being open; its members
  // are the ones added by reference.
  const auto group = [] {
    const dt::reference g = dt::NewGroup(0);
    dt::EndGroup();
    return g;
  };
  const dt::reference inner = group(), outer = group();
  ASSERT_TRUE(dt::AddObjGroup(inner, a));
  ASSERT_TRUE(dt::AddObjGroup(inner, b));
  ASSERT_TRUE(dt::AddObjGroup(outer, c));
  ASSERT_TRUE(dt::AddObjGroup(outer, inner));
  // Members and objects are two views of one group. GroupMembers tells the merged group as a
  // single entry, GroupObjects replaces it by what it holds: {c, inner} against {c, a, b}.
  EXPECT_EQ(dt::GroupMembers(outer), (std::vector{c, inner}));
  EXPECT_EQ(dt::GroupObjects(outer), (std::vector{c, a, b})) << "what walks and moves see is unchanged";
  EXPECT_EQ(Walk(dt::CreateIterator(dt::ALL_OBJ, outer)), (std::vector{c, a, b}));
  // Merged twice it is still one member.
  ASSERT_TRUE(dt::AddObjGroup(outer, inner));
  EXPECT_EQ(dt::GroupMembers(outer), (std::vector{c, inner}));
  // Cleared, its objects are told as the outer group's own.
  ASSERT_TRUE(dt::ClearGroup(inner));
  // With inner cleared there is no group left to name, so a and b appear in its place, after c.
  EXPECT_EQ(dt::GroupMembers(outer), (std::vector{c, a, b}));
  // Cleared first, the outer group leaves nothing behind in the inner one.
  const dt::reference inner2 = group(), outer2 = group();
  ASSERT_TRUE(dt::AddObjGroup(inner2, c));
  ASSERT_TRUE(dt::AddObjGroup(outer2, inner2));
  ASSERT_TRUE(dt::ClearGroup(outer2));
  // The tie between the two groups is undone from the outer side too: clearing outer2 takes
  // nothing from inner2, whose circle stays its member.
  EXPECT_EQ(dt::GroupMembers(inner2), (std::vector{c}));
  EXPECT_TRUE(dt::GroupMembers(outer2).empty());
}

TEST_F(Model, LookupsFollowObjectsIntoTheDocumentAndOutOfIt) {
  const dt::reference doc = NewFragment();
  const dt::reference group = dt::NewGroup(1);
  ASSERT_TRUE(dt::Macro(0));
  // The circle is two levels deep, a part of a macro that itself waits in a temporary group.
  // Lookup by reference has to reach it there and again after the storing.
  const dt::reference part = dt::Circle(0, 0, 3, 1);
  const dt::reference macro = dt::EndObj();
  dt::EndGroup();
  EXPECT_TRUE(dt::ExistObj(part)) << "found while waiting in the temporary group";
  ASSERT_TRUE(dt::StoreTmpGroup(group));
  // Two objects arrive: the macro and its circle.
  EXPECT_EQ(host::inspect::FindDocument(doc)->objects.size(), 2u);
  EXPECT_EQ(dt::ObjectType(part), dt::CIRCLE_OBJ) << "found in the document after storing";
  ASSERT_TRUE(dt::DeleteObj(macro));
  EXPECT_FALSE(dt::ExistObj(part)) << "a part goes with its macro";

  const dt::reference kept = dt::LineSeg(0, 0, 1, 1, 1);
  ASSERT_TRUE(dt::CloseDocument(doc));
  EXPECT_FALSE(dt::ExistObj(kept)) << "objects go with their document";
  // For an object that is gone the type is 0 and not the last one known.
  EXPECT_EQ(dt::ObjectType(kept), 0);
}

TEST_F(Model, DeletingAnObjectTakesItOutOfGroupsAndItsAttributesWithIt) {
  NewFragment();
  const dt::reference group = dt::NewGroup(0);
  const dt::reference seg = dt::LineSeg(0, 0, 1, 0, 1);
  dt::EndGroup();
  // The segment became a member by being drawn while the group was open; no AddObjGroup was
  // needed.
  ASSERT_EQ(dt::GroupObjects(group), (std::vector<dt::reference>{seg}));
  ASSERT_TRUE(dt::DeleteObj(seg));
  EXPECT_TRUE(dt::GroupObjects(group).empty());
  EXPECT_FALSE(dt::DeleteObj(seg)) << "deleted once";
}

// MoveObj moves a macro with its parts, also while the macro waits in a temporary group.
TEST_F(Model, MoveObjTakesAMacrosPartsAlongWhereverTheyLive) {
  NewFragment();
  // One pass with a temporary group, whose macro is not yet in the document, and one with a group
  // kept in the document.
  for (const bool temporary : {true, false}) {
    const dt::reference group = dt::NewGroup(temporary ? 1 : 0);
    ASSERT_TRUE(dt::Macro(0));
    const dt::reference circle = dt::Circle(10, 20, 3, 1);
    ASSERT_TRUE(dt::Macro(0));  // a macro inside the macro
    const dt::reference inner = dt::LineSeg(0, 0, 5, 0, 1);
    // Ends the inner macro; the next EndObj ends the outer one, whose reference is the one moved.
    dt::EndObj();
    const dt::reference macro = dt::EndObj();
    dt::EndGroup();
    ASSERT_TRUE(dt::MoveObj(macro, 1, -2)) << temporary;
    const auto& c = std::get<host::CircleData>(ObjectOf(circle).data);
    // The shift is (1, -2): the circle's centre goes from (10, 20) to (11, 18), and the end of the
    // segment two macros deep from (5, 0) to (6, -2). A part moved twice, once for each macro,
    // would show up here.
    EXPECT_EQ(c.c.x, 11) << temporary;
    EXPECT_EQ(c.c.y, 18) << temporary;
    const auto& s = std::get<host::SegmentData>(ObjectOf(inner).data);
    EXPECT_EQ(s.b.x, 6) << temporary;
    EXPECT_EQ(s.b.y, -2) << temporary;
    ASSERT_TRUE(dt::DeleteGroup(group));
  }
  // A reference that names no object is refused.
  EXPECT_FALSE(dt::MoveObj(12345, 1, 1));
}

// Objects a macro adopts from two lists (the document's, a temporary group's) join it in the order
// they are given, whatever the lists' places in memory: the saved drawing is the same in every build.
TEST_F(Model, AMacroAdoptsObjectsFromSeveralListsInTheOrderGiven) {
  const dt::reference doc = NewFragment();
  const dt::reference assembly = dt::NewGroup(1);
  ASSERT_TRUE(dt::Macro(0));
  const dt::reference lineFirst = dt::EndObj();
  ASSERT_TRUE(dt::Macro(0));
  const dt::reference macroFirst = dt::EndObj();
  dt::EndGroup();
  // The first group holds the two macros that will adopt, this one the two to be adopted. The
  // lines are drawn after both groups are closed, so they go straight into the document's list.
  const dt::reference axis = dt::NewGroup(1);  // its own objects wait in it
  ASSERT_TRUE(dt::Macro(0));
  const dt::reference waiting1 = dt::EndObj();
  ASSERT_TRUE(dt::Macro(0));
  const dt::reference waiting2 = dt::EndObj();
  dt::EndGroup();
  const dt::reference line1 = dt::LineSeg(0, 0, 1, 0, 1), line2 = dt::LineSeg(0, 0, 2, 0, 1);
  // The same two lists, met in both orders.
  for (const auto& [owner, given] : {std::pair{lineFirst, std::vector{line1, waiting1}},
                                     std::pair{macroFirst, std::vector{waiting2, line2}}}) {
    const dt::reference members = dt::NewGroup(1);
    dt::EndGroup();
    for (const dt::reference o : given) ASSERT_TRUE(dt::AddObjGroup(members, o));
    ASSERT_TRUE(dt::AddObjectToMacro(owner, members));
    dt::ClearGroup(members);
  }
  ASSERT_TRUE(dt::StoreTmpGroup(assembly));
  std::vector<dt::reference> order;
  for (const host::Object& o : host::inspect::FindDocument(doc)->objects) order.push_back(o.ref.value());
  // The two adopting macros come first, then the parts of the first as given, line1 and waiting1,
  // then those of the second, waiting2 and line2. The lines left their old places in the document
  // when they were adopted.
  EXPECT_EQ(order, (std::vector{lineFirst, macroFirst, line1, waiting1, waiting2, line2}));
  dt::ClearGroup(axis);
}

}  // namespace
