/*
 * Follows specification objects from creation to deletion: filling columns, linking geometry and
 * leaders, numbering, lookup by geometry, transfer between documents and editing in a window. An
 * object is opened, changed and closed with SpcObjectEnd, which gives its handle; the stored
 * result is read through host::inspect. Positions and lookups depend on which objects the document
 * still holds and in what order they were made, so the order of calls in a test is part of what it
 * checks. User input comes from a JSON script loaded into the UI driver beforehand.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/documents.h"
#include "hostapi/group_transfer.h"
#include "hostapi/spc_leader_wait.h"
#include "platform/codepage.h"
#include "ui/driver.h"

namespace {

using nlohmann::json;

std::string InstalledStyles() { return std::string(std::getenv("DRAFTON_ROOT")) + "/sys/graphic.lyt"; }

class Specification : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    ui::TheDriver().Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocSheetStandard;
    r.sheet.format.standard = {3, 1, 1};
    ASSERT_NE(dt::CreateDocument(r), 0);
  }
  void TearDown() override { ui::TheDriver().Reset(); }

  // A macro stored in the document through a temporary group, as a library places a thing.
  static dt::reference PlacedGroup(dt::reference* macro = nullptr) {
    const dt::reference group = dt::NewGroup(1);
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    // The macro is closed before its group, and its handle stays usable once the group is stored:
    // the tests link to it later.
    const dt::reference m = dt::EndObj();
    dt::EndGroup();
    dt::StoreTmpGroup(group);
    if (macro) *macro = m;
    return group;
  }

  // Creates, fills, links and closes in one go, so no other object may be open when it is called.
  // The checks are EXPECT because a failing ASSERT returns without a value, which a function with
  // a result cannot do. A geometry of 0 leaves the object unlinked.
  static dt::reference MakeSpc(dt::reference geometry, const std::string& name) {
    EXPECT_TRUE(dt::SpcObjectCreate(InstalledStyles(), 1, 25, 0, 142518653349.0, 0));
    EXPECT_TRUE(dt::SpcChangeValue(dt::kSpcNameColumn, 1, name, 8));
    if (geometry) {
      EXPECT_TRUE(dt::SpcIncludeReference(geometry, dt::kSpcGeometry));
    }
    return dt::SpcObjectEnd();
  }

  // The object has to exist and be a specification object: the pointer is followed unchecked, and
  // std::get throws on another kind of data.
  static const host::SpcObjectData& Spc(dt::reference object) {
    return std::get<host::SpcObjectData>(host::inspect::FindObject(object)->data);
  }
};

TEST_F(Specification, AnObjectTakesItsStylesColumnsAndTheValuesFilledIn) {
  dt::reference macro = 0;
  const dt::reference group = PlacedGroup(&macro);
  ASSERT_TRUE(dt::SpcObjectCreate(InstalledStyles(), 1, 25, 0, 142518653349.0, 0));
  // The refused call leaves the first object open, and the changes below still go into it.
  EXPECT_FALSE(dt::SpcObjectCreate(InstalledStyles(), 1, 25, 0, 0, 0)) << "one open at a time";
  EXPECT_TRUE(dt::SpcChangeValue(5, 1, "Болт", 8));
  EXPECT_TRUE(dt::SpcChangeValue(5, 3, "24", 8));
  EXPECT_TRUE(dt::SpcVisible(5, 5, 0));
  // Items are counted from one here and from zero in the stored vector. Writing item 14 stretches
  // the column to 14 items, so it succeeds where column 9 fails.
  EXPECT_TRUE(dt::SpcChangeValue(5, 14, "past the style's items", 8));
  EXPECT_FALSE(dt::SpcChangeValue(9, 1, "no such column", 8));
  EXPECT_TRUE(dt::SpcMassa("0.348"));
  EXPECT_TRUE(dt::SpcIncludeReference(group, dt::kSpcGeometry));
  const dt::reference spc = dt::SpcObjectEnd();
  ASSERT_NE(spc, 0);
  EXPECT_EQ(dt::SpcObjectEnd(), 0) << "nothing is open any more";
  EXPECT_EQ(dt::ObjectType(spc), dt::SPECIFICATION_OBJ);

  const host::SpcObjectData& s = Spc(spc);
  EXPECT_EQ(s.section, 25);
  EXPECT_EQ(s.attrType, 142518653349.0);
  EXPECT_EQ(s.mass, "0.348");
  EXPECT_EQ(s.geometry, std::vector<host::ObjectRef>{host::ObjectRef{macro}}) << "a group links its objects";
  EXPECT_EQ(s.position, 1);
  // Looked up by type, since a column's place need not match its type; the iterator is followed
  // unchecked, so the style must have a column of type 5.
  const auto& name = *std::find_if(s.columns.begin(), s.columns.end(), [](const auto& c) { return c.type == 5; });
  ASSERT_EQ(name.items.size(), 14u);
  EXPECT_EQ(name.items[0].text, "Болт");
  EXPECT_EQ(name.items[1].text, " М") << "the style's own text stays";
  EXPECT_EQ(name.items[2].text, "24");
  EXPECT_FALSE(name.items[4].visible);
}

TEST_F(Specification, ObjectsGoIntoAnotherDocumentOrMoveWithTheirSpecification) {
  const dt::reference model = dt::ActiveDocument();
  dt::reference macro = 0;
  const dt::reference group = PlacedGroup(&macro);
  const dt::reference original = MakeSpc(macro, "Стержень");
  // Gives pointers into the document's own object list, so the checks call it again after a change
  // instead of keeping a result.
  const auto spcs = [](dt::reference document) {
    std::vector<const host::SpcObjectData*> out;
    for (const auto& o : host::inspect::FindDocument(document)->objects)
      if (const auto* s = std::get_if<host::SpcObjectData>(&o.data)) out.push_back(s);
    return out;
  };
  // A copy in the same drawing is new geometry without one.
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferCopy));
  ASSERT_NE(dt::TakeOverGroup(), 0);
  EXPECT_EQ(spcs(model).size(), 1u);

  // Handed over while the model is active; CreateDocument then makes the new sheet the active one,
  // and TakeOverGroup puts the copy there.
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferCopy));
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.format.standard = {3, 1, 1};
  const dt::reference target = dt::CreateDocument(r);
  const dt::reference taken = dt::TakeOverGroup();
  ASSERT_TRUE(dt::StoreTmpGroup(taken));
  const auto copied = dt::GroupObjects(taken);
  ASSERT_EQ(copied.size(), 1u);
  ASSERT_EQ(spcs(target).size(), 1u);
  // The copied object has to name the macro made in the target, not the one it was linked to in
  // the model.
  EXPECT_EQ(spcs(target)[0]->geometry, std::vector<host::ObjectRef>{host::ObjectRef{copied[0]}});
  EXPECT_EQ(spcs(target)[0]->columns, Spc(original).columns);
  EXPECT_EQ(spcs(model).size(), 1u) << "the original keeps its own";

  dt::SetActiveDocument(model);
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferMove));
  dt::SetActiveDocument(target);
  ASSERT_TRUE(dt::StoreTmpGroup(dt::TakeOverGroup()));
  EXPECT_EQ(spcs(target).size(), 2u);
  EXPECT_TRUE(spcs(model).empty()) << "moved with what it names";
}

TEST_F(Specification, CreationFailsWithoutTheStyleOrADocument) {
  EXPECT_FALSE(dt::SpcObjectCreate(InstalledStyles(), 9, 25, 0, 0, 0));
  EXPECT_FALSE(dt::SpcObjectCreate("/no/such/graphic.lyt", 1, 25, 0, 0, 0));
  EXPECT_FALSE(dt::SpcChangeValue(5, 1, "nothing open", 8));
  EXPECT_FALSE(dt::SpcMassa("1"));
  // Takes away the sheet made in SetUp, so a valid library and style fail for want of a document.
  host::inspect::Reset();
  EXPECT_FALSE(dt::SpcObjectCreate(InstalledStyles(), 1, 25, 0, 0, 0));
}

TEST_F(Specification, LookupByGeometryGivesEachLinkedObjectOnceAndSkipsDeletedOnes) {
  dt::reference macro = 0;
  const dt::reference group = PlacedGroup(&macro);
  const dt::reference a = MakeSpc(group, "Болт");
  const dt::reference b = MakeSpc(macro, "Гайка");
  MakeSpc(PlacedGroup(), "other geometry");
  // Linked to the same macro but in style 2, so the lookups in style 1 must pass it by.
  EXPECT_TRUE(dt::SpcObjectCreate(InstalledStyles(), 2, 25, 0, 0, 0));
  dt::SpcIncludeReference(macro, 0);
  dt::SpcObjectEnd();  // another style

  const std::string lib = InstalledStyles();
  // A last argument of 1 starts a lookup and 0 goes on with it: a, then b, then 0 at the end. One
  // was linked through the group and the other through its macro, yet both are found, since a link
  // to a group is kept as links to its objects.
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, group, 1, 1), a);
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, group, 1, 0), b);
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, group, 1, 0), 0);

  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, macro, 1, 1), a);
  ASSERT_TRUE(dt::DeleteObj(b));
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, macro, 1, 0), 0) << "deleted since the lookup";
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, 0, 1, 1), 0) << "no macro is under edit";
}

TEST_F(Specification, LookupAndNumberingFollowObjectsReopenedOrDeleted) {
  const dt::reference first = PlacedGroup(), second = PlacedGroup();
  const dt::reference a = MakeSpc(first, "Болт");
  const dt::reference c = MakeSpc(second, "Гайка");
  ASSERT_TRUE(dt::SpcObjectEdit(a));
  ASSERT_TRUE(dt::SpcIncludeReference(second, dt::kSpcGeometry));
  ASSERT_EQ(dt::SpcObjectEnd(), a);

  const std::string lib = InstalledStyles();
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, second, 1, 1), a) << "the older object first, though it named this later";
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, second, 1, 0), c);
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, second, 1, 0), 0);
  // Deleting a frees position 1 while c keeps 2, and takes away the one link to first.
  ASSERT_TRUE(dt::DeleteObj(a));
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, second, 1, 1), c);
  EXPECT_EQ(dt::GetSpcObjForGeom(lib, 1, first, 1, 1), 0);

  EXPECT_EQ(Spc(MakeSpc(first, "Шайба")).position, 1) << "the number deleted is given again";
}

TEST_F(Specification, PositionsAreNumberedInEachStyleOfADocumentWithTheLowestFreeNumber) {
  const dt::reference geometry = PlacedGroup();
  const auto make = [&](const std::string& library, int style) {
    EXPECT_TRUE(dt::SpcObjectCreate(library, style, 25, 0, 0, 0));
    EXPECT_TRUE(dt::SpcIncludeReference(geometry, dt::kSpcGeometry));
    const dt::reference spc = dt::SpcObjectEnd();
    EXPECT_NE(spc, 0);
    return spc;
  };
  const std::string lib = InstalledStyles();
  const std::filesystem::path path(lib);
  // Differs from lib in letter case alone, and has to continue the count of style 2 instead of
  // starting again at 1.
  const std::string sameFile = (path.parent_path() / "GRAPHIC.LYT").string();
  const dt::reference a = make(lib, 1), b = make(lib, 1), c = make(lib, 1);
  EXPECT_EQ(Spc(c).position, 3);
  EXPECT_EQ(Spc(make(lib, 2)).position, 1) << "another style counts on its own";
  EXPECT_EQ(Spc(make(sameFile, 2)).position, 2) << "the same file however it is written";

  ASSERT_TRUE(dt::DeleteObj(b));
  EXPECT_EQ(Spc(make(lib, 1)).position, 2);
  EXPECT_EQ(Spc(make(lib, 1)).position, 4);
  ASSERT_TRUE(dt::DeleteObj(c));
  ASSERT_TRUE(dt::DeleteObj(a));
  // Positions 2 and 4 are still taken. 3 was freed before 1, yet 1 is given first; with both gaps
  // filled the next is 5.
  const std::vector<int> expected{1, 3, 5};
  for (int position : expected) EXPECT_EQ(Spc(make(lib, 1)).position, position) << "the lowest freed number first";

  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.format.standard = {3, 1, 1};
  ASSERT_NE(dt::CreateDocument(r), 0);
  EXPECT_TRUE(dt::SpcObjectCreate(lib, 1, 25, 0, 0, 0));
  EXPECT_EQ(Spc(dt::SpcObjectEnd()).position, 1) << "another document counts on its own";
}

TEST_F(Specification, ReopenedObjectsChangeInPlaceAndTheWindowIsAnsweredByTheScript) {
  const dt::reference spc = MakeSpc(PlacedGroup(), "Болт");
  ASSERT_TRUE(dt::SpcObjectEdit(spc));
  dt::SpcChangeValue(5, 3, "30", 8);
  EXPECT_EQ(dt::SpcObjectEnd(), spc);
  // The column of type 5 is the fifth of this style, at index 4, and its third item sits at index
  // 2.
  EXPECT_EQ(Spc(spc).columns[4].items[2].text, "30");
  EXPECT_FALSE(dt::SpcObjectEdit(12345));

  // The answers are used in order, one a window: the first writes item 3 and the call gives 1, the
  // second cancels and the call gives 0.
  ui::TheDriver().Load(json::parse(R"([{"request":"specification","value":{"items":{"3":"36"}}},
                                       {"request":"specification","cancel":true}])"));
  EXPECT_EQ(dt::EditWindowSpcObject(spc), 1);
  EXPECT_EQ(Spc(spc).columns[4].items[2].text, "36");
  EXPECT_EQ(dt::EditWindowSpcObject(spc), 0);
  EXPECT_EQ(ui::TheDriver().Pending(), 0u);
}

TEST_F(Specification, PositionLeadersAreDrawnFromTwoStepsFoundNearAndNumbered) {
  // A leader takes two picks. The first one uses (10, 10) and (40, 30); the second gets (0, 0) and
  // then the cancel, so it is not made.
  ui::TheDriver().Load(json::parse(R"([{"request":"cursor","value":{"pick":[10,10]}},
                                       {"request":"cursor","value":{"pick":[40,30]}},
                                       {"request":"cursor","value":{"pick":[0,0]}},
                                       {"request":"cursor","cancel":true}])"));
  const dt::reference leader = dt::CreateViewObject(dt::POSLEADER_OBJ);
  ASSERT_NE(leader, 0);
  EXPECT_EQ(dt::CreateViewObject(dt::POSLEADER_OBJ), 0) << "cancelled at its second point";
  EXPECT_EQ(dt::GetObjParam(leader, nullptr, 0, 0), dt::POSLEADER_OBJ);
  // (25, 20) is the middle of the leader's line; (10.5, 10) is 0.5 from its start, within the
  // reach of 1.
  EXPECT_EQ(dt::FindObjectNear(25, 20, 1.0), leader);
  EXPECT_EQ(dt::FindObjectNear(10.5, 10, 1.0), leader);

  // Made to take position 1, so that the 2 on the shelf can be told from a count that starts anew.
  MakeSpc(PlacedGroup(), "first");
  const dt::reference spc = MakeSpc(PlacedGroup(), "second");
  ASSERT_TRUE(dt::SpcObjectEdit(spc));
  EXPECT_FALSE(dt::SpcIncludeReference(dt::CreateViewObject(1), dt::kSpcLeader)) << "not a leader";
  EXPECT_TRUE(dt::SpcIncludeReference(leader, dt::kSpcLeader));
  dt::SpcObjectEnd();
  const auto& l = std::get<host::LeaderData>(host::inspect::FindObject(leader)->data);
  ASSERT_EQ(l.onShelf.size(), 1u);
  EXPECT_EQ(l.onShelf[0].items[0].text, "2");
  EXPECT_EQ(l.arrowType, 2) << "a dot on the part";
}

TEST_F(Specification, StylesArrayListsTheLibrarysStylesIn259ByteItems) {
  const dt::reference array = dt::GetLibraryStylesArray(InstalledStyles(), dt::kSpecificationStyles);
  ASSERT_NE(array, 0);
  ASSERT_EQ(dt::ArrayCount(array), 2);
  EXPECT_EQ(dt::ArrayItemSize(array), 259);
  unsigned char bytes[259];
  ASSERT_TRUE(dt::GetArrayItem(array, 1, bytes, 259));
  std::int32_t number = 0;
  // An item is 255 bytes of name and then a 4-byte number, 259 in all with no padding. The number
  // starts at the odd offset 255, hence the memcpy.
  std::memcpy(&number, bytes + 255, 4);
  EXPECT_EQ(number, 2);
  EXPECT_EQ(platform::FromCp1251(std::string(reinterpret_cast<char*>(bytes))), "Спецификация с массой");
  EXPECT_EQ(dt::GetLibraryStylesArray("/no/such.lyt", 7), 0);
}

}  // namespace

namespace {

using nlohmann::json;

TEST_F(Specification, AnObjectJustMadeWaitsForAPositionLeaderUntilOneReachesIt) {
  const dt::reference spc = MakeSpc(PlacedGroup(), "new");
  EXPECT_TRUE(dt::SpcWaitsForPosLeader(spc));
  EXPECT_FALSE(dt::SpcWaitsForPosLeader(0));
  ui::TheDriver().Load(json::parse(R"([{"request":"cursor","value":{"pick":[10,10]}},
                                       {"request":"cursor","value":{"pick":[40,30]}}])"));
  const dt::reference leader = dt::CreateViewObject(dt::POSLEADER_OBJ);
  ASSERT_TRUE(dt::SpcObjectEdit(spc));
  ASSERT_TRUE(dt::SpcIncludeReference(leader, dt::kSpcLeader));
  ASSERT_EQ(dt::SpcObjectEnd(), spc);
  EXPECT_FALSE(dt::SpcWaitsForPosLeader(spc));
  // Its leader erased, a reopened object is no new one: nobody asks about it again.
  ASSERT_TRUE(dt::DeleteObj(leader));
  // Taking a leader and waiting for one are separate answers: without its leader the object can
  // take another, but it is not waiting.
  EXPECT_TRUE(dt::SpcTakesPosLeader(spc));
  EXPECT_FALSE(dt::SpcWaitsForPosLeader(spc));
  // Made with its leader already linked, an object waits for none.
  ui::TheDriver().Load(json::parse(R"([{"request":"cursor","value":{"pick":[60,10]}},
                                       {"request":"cursor","value":{"pick":[80,30]}}])"));
  const dt::reference second = dt::CreateViewObject(dt::POSLEADER_OBJ);
  ASSERT_TRUE(dt::SpcObjectCreate(InstalledStyles(), 1, 25, 0, 142518653349.0, 0));
  ASSERT_TRUE(dt::SpcIncludeReference(second, dt::kSpcLeader));
  EXPECT_FALSE(dt::SpcWaitsForPosLeader(dt::SpcObjectEnd()));
}

}  // namespace
