/*
 * Checks what happens to the things tied to drawn objects when those objects are copied, pasted,
 * edited or deleted: specification objects, position leaders, attributes, views and notifications.
 * The tests draw macros and segments on a sheet, link specification objects to them by reference,
 * run the selection tools or the library calls, and then read the document's object list directly.
 * References tell an original from its copy, and the order of that list tells which copy came from
 * which source. Leaders need cursor answers loaded into the driver before they are created, and
 * the selection tools act on whatever is selected, so the tests clear the selection first.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>

#include "host/macro_editing.h"
#include "host/selection_editing.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/group_transfer.h"
#include "hostapi/object_notify.h"
#include "hostapi/object_moves.h"
#include "hostapi/processes.h"
#include "hostapi/selection.h"
#include "hostapi/specification.h"
#include "sheet_fixture.h"
#include "ui/driver.h"

namespace {

// DRAFTON_ROOT has to be set in the environment: getenv returns null otherwise, and a std::string
// cannot be built from that.
std::string HostStyles() { return std::string(std::getenv("DRAFTON_ROOT")) + "/sys/graphic.lyt"; }

// The helpers draw through the library calls but look results up through host::inspect, so a test
// compares what was asked for with what the document really holds.
class CopiesAndDeletes : public SheetFixture {
 protected:
  // Tests load answers into the driver and one hangs a trace sink on it; TheDriver() is reached
  // globally, so it is reset here before the sheet is taken down.
  void TearDown() override {
    ui::TheDriver().Reset();
    SheetFixture::TearDown();
  }

  // A macro with one segment, stored through a temporary group as a library places a thing.
  static dt::reference PlacedMacro(dt::reference* part = nullptr) {
    // The segment is drawn between Macro and EndObj and so becomes the macro's part; the reference
    // returned is the macro's, and the part's is given only when asked for.
    const dt::reference group = dt::NewGroup(1);
    dt::Macro(0);
    const dt::reference segment = dt::LineSeg(0, 0, 10, 0, 1);
    const dt::reference macro = dt::EndObj();
    dt::EndGroup();
    // Storing has to come before clearing: clearing a temporary group that was not stored deletes
    // its objects, as the case "a temporary group forgotten" below relies on.
    dt::StoreTmpGroup(group);
    dt::ClearGroup(group);
    if (part) *part = segment;
    return macro;
  }

  // Makes a specification object whose links are added one by one between the create and end
  // calls. A leader of 0 means none. The expectations here do not stop the helper, so a failed
  // link is reported and the object is still finished.
  static dt::reference MakeSpc(const std::vector<dt::reference>& geometry, const std::string& name,
                               dt::reference leader = 0) {
    EXPECT_TRUE(dt::SpcObjectCreate(HostStyles(), 1, 25, 0, 0, 0));
    EXPECT_TRUE(dt::SpcChangeValue(dt::kSpcNameColumn, 1, name, 8));
    for (const dt::reference g : geometry) {
      EXPECT_TRUE(dt::SpcIncludeReference(g, dt::kSpcGeometry));
    }
    if (leader) {
      EXPECT_TRUE(dt::SpcIncludeReference(leader, dt::kSpcLeader));
    }
    return dt::SpcObjectEnd();
  }

  // Null both for an object that is gone and for one of another type, which lets the tests use it
  // to check deletion. The pointer leads into the document's own object, so look it up again after
  // a change instead of keeping it.
  static const host::SpcObjectData* Spc(dt::reference object) {
    const host::Object* o = host::inspect::FindObject(object);
    return o ? std::get_if<host::SpcObjectData>(&o->data) : nullptr;
  }

  // Keeps the order of the document's list, where new objects come after older ones; the tests
  // pick out copies by index on that ground.
  static std::vector<const host::Object*> Spcs() {
    std::vector<const host::Object*> out;
    for (const auto& o : host::inspect::ActiveDocument()->objects)
      if (std::holds_alternative<host::SpcObjectData>(o.data)) out.push_back(&o);
    return out;
  }

  // Wraps plain references so that whole lists, order included, can be compared with the geometry
  // and leaders of a specification object.
  static std::vector<host::ObjectRef> Refs(const std::vector<dt::reference>& refs) {
    std::vector<host::ObjectRef> out;
    for (const dt::reference r : refs) out.push_back(host::ObjectRef{r});
    return out;
  }

  // The new view also becomes the current one, so whatever is drawn next lands in it; a caller
  // that wants the former view must make it current again.
  static dt::reference NewView() {
    dt::ViewRecord v;
    dt::ZeroRecord(v);
    v.scale = 1;
    std::strcpy(v.name, "Б");
    return dt::CreateSheetView(v);
  }

  // The object must exist, as the lookup is not checked for null.
  static host::ViewRef ViewOf(dt::reference object) { return host::inspect::FindObject(object)->view; }
};

// The four specification objects cover the ways of naming a copied macro: alone, together with
// something not copied, through its part, and not at all. The first three should each gain a copy,
// the fourth none.
TEST_F(CopiesAndDeletes, TheCopyToolGivesEachCopyItsOwnSpecificationObjects) {
  dt::reference part = 0;
  const dt::reference macro = PlacedMacro(&part);
  const dt::reference other = dt::LineSeg(0, 50, 10, 50, 1);
  // The two picks answer the cursor questions of CreateViewObject: (5, 0) lies on the macro's
  // segment, which runs from (0, 0) to (10, 0), and (30, 20) is away from it.
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"request":"cursor","value":{"pick":[5,0]}},
                                                 {"request":"cursor","value":{"pick":[30,20]}}])"));
  const dt::reference leader = dt::CreateViewObject(dt::POSLEADER_OBJ);
  ASSERT_NE(leader, 0);
  const dt::reference whole = MakeSpc({macro}, "Клапан", leader);
  const dt::reference shared = MakeSpc({macro, other}, "Комплект");
  const dt::reference ofPart = MakeSpc({part}, "Прокладка");
  MakeSpc({other}, "Опора");

  dt::ClearSelection();
  dt::SelectObject(macro, true);
  dt::SelectObject(leader, true);
  // The result counts the selected objects copied, the macro and the leader, and not the
  // specification objects that came along.
  ASSERT_EQ(host::CopySelection(100, 0), 2);
  dt::reference copy = 0;  // the leader's
  for (const auto& o : host::inspect::ActiveDocument()->objects)
    if (o.type == dt::POSLEADER_OBJ && o.ref.value() != leader) copy = o.ref.value();
  ASSERT_NE(copy, 0);
  ASSERT_EQ(Spcs().size(), 7u) << "three more, none for what was not copied";

  // The copies' objects, in the order of the originals, after them.
  const auto spcs = Spcs();
  // Indexes 0 to 3 are the originals in the order made above, so 4, 5 and 6 are the copies for
  // whole, shared and ofPart.
  const host::SpcObjectData& a = std::get<host::SpcObjectData>(spcs[4]->data);
  const host::SpcObjectData& b = std::get<host::SpcObjectData>(spcs[5]->data);
  const host::SpcObjectData& c = std::get<host::SpcObjectData>(spcs[6]->data);
  ASSERT_EQ(a.geometry.size(), 1u);
  const host::ObjectRef macroCopy = a.geometry[0];
  EXPECT_NE(macroCopy, host::ObjectRef{macro});
  EXPECT_EQ(host::inspect::FindObject(macroCopy.value())->type, dt::MACRO_OBJ);
  EXPECT_EQ(a.columns, Spc(whole)->columns);
  EXPECT_EQ(a.position, Spc(whole)->position) << "the same item";
  ASSERT_EQ(a.leaders.size(), 1u) << "the copied leader names the copy's object";
  EXPECT_EQ(a.leaders[0], host::ObjectRef{copy});
  EXPECT_EQ(b.geometry, std::vector<host::ObjectRef>{macroCopy}) << "only what was copied";
  ASSERT_EQ(c.geometry.size(), 1u);
  // The copied part has a new reference, so it is recognised by its owner being the copied macro.
  EXPECT_EQ(host::inspect::FindObject(c.geometry[0].value())->owner, macroCopy) << "the copy's own part";
  // The originals are as they were.
  EXPECT_EQ(Spc(whole)->geometry, Refs({macro}));
  EXPECT_EQ(Spc(whole)->leaders, Refs({leader}));
  EXPECT_EQ(Spc(shared)->geometry, Refs({macro, other}));
  EXPECT_EQ(Spc(ofPart)->geometry, Refs({part}));
  EXPECT_EQ(dt::SelectedObjects(), (std::vector<dt::reference>{macro, leader})) << "the selection given back";
}

// A window over an element takes its specification objects along: each copied one names the copies
// of what it named (its leader the copy's), none names an original twice, and every copy is named by
// as many as its source. One copied without what it names still names its source's geometry.
TEST_F(CopiesAndDeletes, ASpecificationObjectCopiedWithWhatItNamesNamesTheCopies) {
  // The selection holds the objects both and ofB but not ofA, so one copy made from the selection
  // itself can be told from one added because the macro a was copied.
  const dt::reference a = PlacedMacro(), b = PlacedMacro();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"request":"cursor","value":{"pick":[5,0]}},
                                                 {"request":"cursor","value":{"pick":[30,20]}}])"));
  const dt::reference leader = dt::CreateViewObject(dt::POSLEADER_OBJ);
  ASSERT_NE(leader, 0);
  const dt::reference both = MakeSpc({a, b}, "Комплект", leader);
  const dt::reference ofA = MakeSpc({a}, "Клапан");
  const dt::reference ofB = MakeSpc({b}, "Опора");

  dt::ClearSelection();
  for (const dt::reference o : {a, both, leader, ofB}) dt::SelectObject(o, true);
  ASSERT_EQ(host::CopySelection(0, 40), 4);
  // Three originals, then the copies of the selected both and ofB, then the one added for ofA: the
  // added one comes last although its source is older than ofB.
  const auto spcs = Spcs();
  ASSERT_EQ(spcs.size(), 6u) << "one copy each";
  const host::SpcObjectData& bothCopy = std::get<host::SpcObjectData>(spcs[3]->data);
  const host::SpcObjectData& ofBCopy = std::get<host::SpcObjectData>(spcs[4]->data);
  const host::SpcObjectData& ofACopy = std::get<host::SpcObjectData>(spcs[5]->data);
  // The source names a and b, but only a has a copy to name; the link to b is dropped because the
  // copy has found a target for another of its links.
  ASSERT_EQ(bothCopy.geometry.size(), 1u) << "b was not copied: b's object stays b's alone";
  const host::ObjectRef aCopy = bothCopy.geometry[0];
  EXPECT_NE(aCopy, host::ObjectRef{a});
  ASSERT_EQ(bothCopy.leaders.size(), 1u);
  EXPECT_NE(bothCopy.leaders[0], host::ObjectRef{leader}) << "the leader's copy";
  EXPECT_EQ(host::inspect::FindObject(bothCopy.leaders[0].value())->type, dt::POSLEADER_OBJ);
  EXPECT_EQ(bothCopy.position, Spc(both)->position);
  EXPECT_EQ(ofACopy.geometry, std::vector<host::ObjectRef>{aCopy}) << "what the window left out, given to the copy";
  EXPECT_EQ(ofBCopy.geometry, Refs({b})) << "copied alone, as its source";
  EXPECT_EQ(Spc(both)->geometry, Refs({a, b}));
  EXPECT_EQ(Spc(both)->leaders, Refs({leader}));
  EXPECT_EQ(Spc(ofA)->geometry, Refs({a}));

  // The copies deleted: what named them goes with them, the originals' objects stay.
  dt::ClearSelection();
  // Both specification objects naming this macro copy name no other geometry, so they go: 6 - 2 =
  // 4 are left, the three originals and the copy that names b.
  dt::SelectObject(aCopy.value(), true);
  ASSERT_EQ(host::DeleteSelection(), 1);
  EXPECT_EQ(Spcs().size(), 4u);
  for (const host::Object& o : host::inspect::ActiveDocument()->objects)
    EXPECT_FALSE(o.type == dt::POSLEADER_OBJ && o.ref.value() != leader) << "the leader's copy went with its object";
}

// A group pasted into another document with the specification object and the leader of its macro
// among its members: the pasted object names the pasted macro and leader, and nothing of the source.
TEST_F(CopiesAndDeletes, AGroupPastedWithItsSpecificationObjectNamesThePastedMacro) {
  const dt::reference macro = PlacedMacro();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"request":"cursor","value":{"pick":[5,0]}},
                                                 {"request":"cursor","value":{"pick":[30,20]}}])"));
  const dt::reference leader = dt::CreateViewObject(dt::POSLEADER_OBJ);
  ASSERT_NE(leader, 0);
  const dt::reference spc = MakeSpc({macro}, "Клапан", leader);
  // The members exist already, so the group is opened and closed empty and they are added by
  // reference afterwards.
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  for (const dt::reference o : {macro, spc, leader}) dt::AddObjGroup(group, o);
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferCopy));
  // The new sheet must be made between handing over and taking over: it becomes the active
  // document, which receives the paste and which Spcs() then reads.
  ASSERT_NE(NewA3Sheet(), 0);
  ASSERT_TRUE(dt::StoreTmpGroup(dt::TakeOverGroup()));
  const auto spcs = Spcs();
  ASSERT_EQ(spcs.size(), 1u) << "the pasted object alone";
  const auto& pasted = std::get<host::SpcObjectData>(spcs[0]->data);
  ASSERT_EQ(pasted.geometry.size(), 1u);
  const host::Object* named = host::inspect::FindObject(pasted.geometry[0].value());
  ASSERT_NE(named, nullptr);
  EXPECT_NE(pasted.geometry[0], host::ObjectRef{macro});
  EXPECT_EQ(named->type, dt::MACRO_OBJ);
  ASSERT_EQ(pasted.leaders.size(), 1u);
  EXPECT_NE(pasted.leaders[0], host::ObjectRef{leader}) << "the pasted leader";
  EXPECT_EQ(host::inspect::FindObject(pasted.leaders[0].value())->type, dt::POSLEADER_OBJ);
  EXPECT_EQ(pasted.position, Spc(spc)->position);
}

TEST_F(CopiesAndDeletes, TheLibrariesAreToldOfEachCopyUnderEditWithTheCopiesSelected) {
  std::vector<std::string> trace;
  // The sink writes to the local trace, so it is taken off again once copying is done, before that
  // vector can go away.
  ui::TheDriver().SetTraceSink([&](const std::string& line) { trace.push_back(line); });
  const auto element = [] {
    const dt::reference m = PlacedMacro();
    const int block = 7;
    // The parameter block ties the macro to a library; the test expects to find such macros in
    // LibraryMacros() and expects an edit notice for their copies, but none for the plain segment.
    EXPECT_TRUE(dt::SetMacroParam(m, &block, sizeof block, "Demolib\\Demolib.dtw", "", 1));
    return m;
  };
  const dt::reference a = element(), b = element();
  const dt::reference plain = dt::LineSeg(0, 70, 10, 70, 1);
  dt::ClearSelection();
  for (const dt::reference o : {a, plain, b}) dt::SelectObject(o, true);
  ASSERT_EQ(host::CopySelection(0, 20), 3);
  ui::TheDriver().SetTraceSink(nullptr);
  const std::vector<dt::reference> macros = host::LibraryMacros();
  // Two originals and two copies, originals first, so indexes 2 and 3 are the copies of a and b.
  ASSERT_EQ(macros.size(), 4u);
  std::vector<std::string> told;
  for (const std::string& line : trace)
    if (line.rfind("demolib:", 0) == 0) told.push_back(line);
  dt::reference plainCopy = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    // The source lies at y = 70 and is moved by 20, so its copy is the segment at y = 90; the
    // owner test leaves out the macros' parts.
    if (s && !o.owner && s->a.y == 90) plainCopy = o.ref.value();
  }
  // The copies in the order of their sources.
  const std::string selected = " selected " + std::to_string(macros[2]) + " " + std::to_string(plainCopy) + " " +
                               std::to_string(macros[3]);
  // Each notice lists the whole set of copies as selected, the plain segment included, and not
  // just the macro under edit.
  EXPECT_EQ(told, (std::vector<std::string>{
                      "demolib: macro " + std::to_string(macros[2]) + " edited," + selected,
                      "demolib: macro " + std::to_string(macros[3]) + " edited," + selected,
                  })) << "the copies, not the originals";
  EXPECT_EQ(dt::SelectedObjects(), (std::vector<dt::reference>{a, plain, b}));
}

// A library keeps an element's data beside its block in attributes of the macro (or of a part),
// which an edit of the copy reads: each copy takes copies of its source's, the source keeps its own.
TEST_F(CopiesAndDeletes, TheCopyToolGivesEachCopyTheAttributesOfItsSource) {
  // The process id keeps the file of one test process apart from that of another running at the
  // same time.
  const std::string types = testing::TempDir() + "copies_types-" + std::to_string(::getpid()) + ".lat";
  // The stream is a temporary destroyed at the end of this statement, so the file is flushed and
  // closed before CreateAttr reads it. Its rows give the keys 7 and 8 used below.
  std::ofstream(types, std::ios::binary) << "# key columns name\n7 1 \"A\" a\n8 1 \"B\" b\n";
  // Removes the file in its destructor, so it goes even when an ASSERT leaves the test early.
  struct Removed {
    std::string path;
    ~Removed() { std::remove(path.c_str()); }
  } removeTypes{types};
  dt::reference part = 0;
  const dt::reference macro = PlacedMacro(&part);
  const dt::reference onMacro = dt::CreateAttr(macro, 7, types, "pw");
  ASSERT_NE(onMacro, 0);
  ASSERT_TRUE(dt::SetAttrValue(onMacro, 0, 0, "2", "pw"));
  ASSERT_NE(dt::CreateAttr(part, 8, types), 0);
  // Owner 0 stands for the document itself; this attribute has the same key as the part's, so
  // copying by key instead of by owner would show as a second one.
  ASSERT_NE(dt::CreateAttr(0, 8, types), 0) << "the document's own stays one";

  dt::ClearSelection();
  dt::SelectObject(macro, true);
  ASSERT_EQ(host::CopySelection(100, 0), 1);
  dt::reference copy = 0, partCopy = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    if (o.type == dt::MACRO_OBJ && !o.owner && o.ref.value() != macro) copy = o.ref.value();
    // The sheet has one macro with one part before copying, so an owned object whose owner is not
    // that macro can only be the copied part.
    if (o.owner && o.owner.value() != macro) partCopy = o.ref.value();
  }
  ASSERT_NE(copy, 0);
  ASSERT_NE(partCopy, 0);
  // Gathers key and first value under each owner, so that source and copy can be compared without
  // their attribute references, which differ. An attribute with no rows counts as an empty value.
  std::map<dt::reference, std::vector<std::pair<std::int64_t, std::string>>> owned;
  for (const host::Attribute& a : host::inspect::ActiveDocument()->attributes)
    owned[a.owner.value()].emplace_back(a.key, a.rows.empty() || a.rows[0].empty() ? "" : a.rows[0][0]);
  EXPECT_EQ(owned[copy], owned[macro]);
  // The sizes matter because operator[] makes an empty list for an unknown owner: without them,
  // two owners that had both lost their attributes would compare equal.
  EXPECT_EQ(owned[macro].size(), 1u);
  EXPECT_EQ(owned[macro][0].second, "2");
  EXPECT_EQ(owned[partCopy], owned[part]);
  EXPECT_EQ(owned[part].size(), 1u);
  EXPECT_EQ(owned[0].size(), 1u);
  // The copy's is its own: a change leaves the source's.
  dt::reference copied = 0;
  // The copy holds one attribute, as shown above, so there is no doubt which one this finds.
  for (const host::Attribute& a : host::inspect::ActiveDocument()->attributes)
    if (a.owner.value() == copy) copied = a.ref.value();
  // The string given when the source's attribute was created works for the copy's too.
  ASSERT_TRUE(dt::SetAttrValue(copied, 0, 0, "3", "pw"));
  std::string value;
  ASSERT_TRUE(dt::GetAttrValue(onMacro, 0, 0, value));
  EXPECT_EQ(value, "2");
}

TEST_F(CopiesAndDeletes, ALibrarysCopyTakesNoSpecificationObject) {
  const dt::reference macro = PlacedMacro();
  MakeSpc({macro}, "Стержень");
  // CopyObj is the call a library makes, unlike CopySelection, which copies the links as well;
  // were it to do the same, a library adding its own object would leave the copy with two.
  ASSERT_NE(dt::CopyObj(macro, 0, 0, 0, 0, 100), 0);
  EXPECT_EQ(Spcs().size(), 1u) << "the libraries attach their own to each copy";
}

TEST_F(CopiesAndDeletes, CopiesStayInTheirSourcesView) {
  const dt::reference first = dt::CurrentView();
  const dt::reference segment = dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference macro = PlacedMacro();
  const dt::reference second = NewView();
  // With the second view current, a copy placed by the current view instead of its source's would
  // land in the wrong one and be caught.
  ASSERT_EQ(dt::CurrentView(), second);

  dt::ClearSelection();
  dt::SelectObject(segment, true);
  dt::SelectObject(macro, true);
  ASSERT_EQ(host::CopySelection(10, 5), 2);
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    // References grow as objects are made, so those above the macro's are the copies and their
    // parts.
    if (o.ref.value() > macro && !std::holds_alternative<host::SpcObjectData>(o.data)) {
      EXPECT_EQ(o.view, host::ViewRef{first}) << o.ref.value() << ", parts included";
    }
  }
  EXPECT_EQ(ViewOf(dt::CopyObj(segment, 0, 0, 0, 5, 0)), host::ViewRef{first}) << "a library's copy too";
  // A copy put into a macro being drawn is drawn with that macro.
  dt::Macro(0);
  // The macro is open in the second view while the source lies in the first; here the enclosing
  // macro decides the view and the owner.
  const dt::reference inMacro = dt::CopyObj(segment, 0, 0, 0, 5, 0);
  const dt::reference drawn = dt::EndObj();
  EXPECT_EQ(host::inspect::FindObject(inMacro)->owner, host::ObjectRef{drawn});
  EXPECT_EQ(ViewOf(inMacro), host::ViewRef{second});
}

TEST_F(CopiesAndDeletes, DeletingGeometryTakesItOutOfSpecificationObjects) {
  // One way of losing geometry. The work is split in two because the specification objects have to
  // be made after the geometry exists and before it goes: make draws and fills doomed, and remove
  // is run later by the loop.
  struct Case {
    const char* how;
    // Makes what goes (its objects named in `doomed`) and deletes it.
    std::function<void(std::vector<dt::reference>& doomed, std::function<void()>& remove)> make;
  };
  const std::vector<Case> cases = {
      {"an object",
       [](auto& doomed, auto& remove) {
         const dt::reference m = PlacedMacro();
         doomed = {m};
         remove = [m] { ASSERT_TRUE(dt::DeleteObj(m)); };
       }},
      {"a macro with the part named",
       [](auto& doomed, auto& remove) {
         dt::reference part = 0;
         const dt::reference m = PlacedMacro(&part);
         // Only the part is named, yet it is the macro that gets deleted, so the links must follow
         // the parts that go with it.
         doomed = {part};
         remove = [m] { ASSERT_TRUE(dt::DeleteObj(m)); };
       }},
      {"a group",
       [](auto& doomed, auto& remove) {
         const dt::reference a = PlacedMacro(), b = PlacedMacro();
         const dt::reference g = dt::NewGroup(0);
         dt::EndGroup();
         dt::AddObjGroup(g, a);
         dt::AddObjGroup(g, b);
         doomed = {a, b};
         remove = [g] { ASSERT_TRUE(dt::DeleteGroup(g)); };
       }},
      {"a temporary group forgotten",
       [](auto& doomed, auto& remove) {
         // The group is left unstored on purpose, so clearing it takes the segment along.
         const dt::reference g = dt::NewGroup(1);
         doomed = {dt::LineSeg(0, 0, 1, 1, 1)};
         dt::EndGroup();
         remove = [g] { ASSERT_TRUE(dt::ClearGroup(g)); };
       }},
      {"a view",
       [](auto& doomed, auto& remove) {
         const dt::reference first = dt::CurrentView();
         const dt::reference v = NewView();
         doomed = {dt::LineSeg(0, 0, 1, 1, 1)};
         // The first view is made current again so that the view being deleted is not the one in
         // use.
         dt::MakeViewCurrent(first);
         remove = [v] { ASSERT_TRUE(dt::DeleteObj(v)); };
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    // Each case gets a setup of its own, on which the count of two specification objects at the
    // end of the loop depends.
    SetUp();
    const dt::reference kept = dt::LineSeg(0, 90, 10, 90, 1);
    std::vector<dt::reference> doomed;
    std::function<void()> remove;
    c.make(doomed, remove);
    const dt::reference only = MakeSpc(doomed, "уходит");
    // Takes the first doomed object, so each case must put at least one in the list. Naming the
    // kept segment as well is what lets this object survive.
    const dt::reference mixed = MakeSpc({doomed.front(), kept}, "остаётся");
    const dt::reference untouched = MakeSpc({kept}, "не задет");
    remove();
    EXPECT_EQ(Spc(only), nullptr) << "it named only what went";
    ASSERT_NE(Spc(mixed), nullptr);
    EXPECT_EQ(Spc(mixed)->geometry, Refs({kept}));
    ASSERT_NE(Spc(untouched), nullptr);
    // Three were made and the one left without geometry went.
    EXPECT_EQ(Spcs().size(), 2u);
  }
}

// What a 2D object sink hears: the notification, the object and whether it was still there.
struct DeleteHeard : dt::IObject2DNotify {
  struct Notice {
    int type;
    dt::reference object;
    bool there;
    // Lets whole lists of notices be compared at once, order included.
    bool operator==(const Notice&) const = default;
  };
  std::vector<Notice> notices;
  bool Notify(dt::reference object, const dt::Object2DNotifyResult& result) override {
    // Existence is asked during the call itself, as it is true before the deletion and false after
    // it; asked later, both notices would look the same.
    notices.push_back({result.type, object, dt::ExistObj(object)});
    return true;
  }
};

// The person's delete: the sinks hear each selected object before anything goes and after all has
// gone (a sink of macros too, though the macro has no type left then); the bill loses what went, and
// an object left naming nothing goes; a stored group keeps its other members.
TEST_F(CopiesAndDeletes, TheDeleteToolTellsTheSinksAndTakesWhatTheBillNamed) {
  dt::reference part = 0;
  const dt::reference a = PlacedMacro(&part), b = PlacedMacro();
  const dt::reference kept = dt::LineSeg(0, 90, 10, 90, 1);
  const dt::reference only = MakeSpc({a}, "Клапан");
  // Names a part of the macro a and a segment that stays, so it should lose one link and remain,
  // while the other two specification objects lose their only one.
  const dt::reference ofPart = MakeSpc({part, kept}, "Комплект");
  const dt::reference ofB = MakeSpc({b}, "Опора");
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  dt::AddObjGroup(group, a);
  dt::AddObjGroup(group, kept);
  DeleteHeard every, macros;
  // The braces zero the fields not set here, so the first sink is advised with no object type, and
  // the second, from the same record, for macros.
  dt::NotifyAdviseRecord record{};
  record.sinkKind = dt::kNotifyObject2D;
  record.document = dt::ActiveDocument();
  const std::uint32_t toEvery = dt::AdviseNotify(record, &every);
  record.objectType = dt::MACRO_OBJ;
  const std::uint32_t toMacros = dt::AdviseNotify(record, &macros);

  dt::ClearSelection();
  dt::SelectObject(a, true);
  dt::SelectObject(b, true);
  EXPECT_EQ(host::DeleteSelection(), 2);
  // The sinks were registered by the addresses of locals, so they are taken off before those go
  // out of scope.
  dt::UnadviseNotify(toEvery);
  dt::UnadviseNotify(toMacros);
  // Both objects are announced before either goes: the order is before a, before b, deleted a,
  // deleted b, and not one object at a time.
  const std::vector<DeleteHeard::Notice> heard = {
      {dt::kObjectBeforeDelete, a, true}, {dt::kObjectBeforeDelete, b, true},
      {dt::kObjectDeleted, a, false},     {dt::kObjectDeleted, b, false}};
  EXPECT_EQ(every.notices, heard);
  EXPECT_EQ(macros.notices, heard);
  EXPECT_FALSE(dt::ExistObj(part));
  EXPECT_EQ(Spc(only), nullptr);
  EXPECT_EQ(Spc(ofB), nullptr);
  ASSERT_NE(Spc(ofPart), nullptr);
  EXPECT_EQ(Spc(ofPart)->geometry, Refs({kept}));
  EXPECT_EQ(dt::GroupObjects(group), std::vector<dt::reference>{kept});
  EXPECT_TRUE(dt::SelectedObjects().empty());
  EXPECT_EQ(host::DeleteSelection(), 0) << "nothing selected";
}

// A position leader goes with the last specification object that names it, however that goes (its
// geometry deleted, or the object itself); a leader deleted leaves the lists of those that stay.
TEST_F(CopiesAndDeletes, ALeaderGoesWithTheLastSpecificationObjectNamingIt) {
  // Each leader needs two picks, at (x, 0) and (x + 20, 20); newLeader(50), for example, picks
  // (50, 0) and (70, 20). The calls use different x, which keeps the leaders apart on the sheet.
  const auto newLeader = [](double x) {
    ui::TheDriver().Load(nlohmann::json::array({{{"request", "cursor"}, {"value", {{"pick", {x, 0}}}}},
                                                {{"request", "cursor"}, {"value", {{"pick", {x + 20, 20}}}}}}));
    return dt::CreateViewObject(dt::POSLEADER_OBJ);
  };
  const dt::reference a = PlacedMacro(), b = PlacedMacro(), c = PlacedMacro();
  const dt::reference shared = newLeader(0), own = newLeader(50), kept = newLeader(100);
  ASSERT_NE(shared, 0);
  const dt::reference ofA = MakeSpc({a}, "Клапан", shared);
  // MakeSpc takes a single leader, so the second one is added by opening the object again. Ending
  // an edit returns the same reference, which shows that no new object was made.
  ASSERT_TRUE(dt::SpcObjectEdit(ofA));
  ASSERT_TRUE(dt::SpcIncludeReference(own, dt::kSpcLeader));
  ASSERT_EQ(dt::SpcObjectEnd(), ofA);
  const dt::reference ofB = MakeSpc({b}, "Задвижка", shared);
  const dt::reference ofC = MakeSpc({c}, "Отвод", kept);

  dt::ClearSelection();
  dt::SelectObject(a, true);
  ASSERT_EQ(host::DeleteSelection(), 1);
  EXPECT_EQ(Spc(ofA), nullptr);
  EXPECT_FALSE(dt::ExistObj(own)) << "named by nothing now";
  EXPECT_TRUE(dt::ExistObj(shared)) << "the other object still names it";
  // Of the two leaders ofA named, only the one with no other object naming it went, and the list
  // of ofB was left untouched.
  EXPECT_EQ(Spc(ofB)->leaders, Refs({shared}));

  ASSERT_TRUE(dt::DeleteObj(ofB));  // a library dropping its own object
  // Deleting ofA left ofB as the last one naming this leader, so it goes now.
  EXPECT_FALSE(dt::ExistObj(shared));
  EXPECT_TRUE(dt::ExistObj(b)) << "the geometry stays";

  ASSERT_TRUE(dt::DeleteObj(kept));
  // The tie works one way only: a lost leader leaves the object in place, since its geometry is
  // still there, and the object can take a new leader.
  ASSERT_NE(Spc(ofC), nullptr) << "it still names its geometry";
  EXPECT_TRUE(Spc(ofC)->leaders.empty());
  EXPECT_TRUE(dt::SpcTakesPosLeader(ofC));
}

TEST_F(CopiesAndDeletes, AnEditedMacroKeepsItsSpecificationObject) {
  const dt::reference edited = PlacedMacro();
  const dt::reference spc = MakeSpc({edited}, "Клапан");
  dt::reference replacement = 0;
  // The callback draws the replacement while the edited macro still exists. The link has to move
  // over in between: a specification object whose only geometry is deleted would go with it.
  host::EditMacro(edited, [&] { replacement = PlacedMacro(); });
  ASSERT_FALSE(dt::ExistObj(edited));
  ASSERT_NE(Spc(spc), nullptr) << "linked to the replacement before the edited one went";
  EXPECT_EQ(Spc(spc)->geometry, Refs({replacement}));
}

// Losing its only geometry would normally delete the specification object, but between
// SpcObjectEdit and SpcObjectEnd it has to stay, or the calls that follow would have nothing to
// work on.
TEST_F(CopiesAndDeletes, AnObjectOpenForEditingOutlivesWhatItNamed) {
  const dt::reference macro = PlacedMacro();
  const dt::reference spc = MakeSpc({macro}, "Клапан");
  ASSERT_TRUE(dt::SpcObjectEdit(spc));
  ASSERT_TRUE(dt::DeleteObj(macro));
  const dt::reference fresh = PlacedMacro();
  // New geometry is linked before the object is closed, so it no longer names nothing when the
  // edit ends, and it keeps its reference.
  ASSERT_TRUE(dt::SpcIncludeReference(fresh, dt::kSpcGeometry));
  EXPECT_EQ(dt::SpcObjectEnd(), spc) << "the library finishes what it opened";
}

}  // namespace
