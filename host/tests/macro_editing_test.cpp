#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "host/inspect.h"
#include "host/macro_editing.h"
#include "hostapi/api2d.h"
#include "hostapi/attributes.h"
#include "hostapi/automation.h"
#include "hostapi/layers.h"
#include "hostapi/specification.h"

namespace {

class MacroEditing : public ::testing::Test {
 protected:
  void SetUp() override {
    host::inspect::Reset();
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    ASSERT_NE(dt::CreateDocument(r), 0);
  }

  // A library macro drawn at the origin (a segment from (0, 0) to (10, 0)) and stored.
  static dt::reference StoredMacro(int command = 4002) {
    const dt::reference group = dt::NewGroup(1);
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    const dt::reference macro = dt::EndObj();
    dt::EndGroup();
    const std::uint8_t block[4] = {1, 2, 3, 4};
    dt::SetMacroParam(macro, block, 4, "/libs/Boltset/Boltset.dtw", "", command);
    dt::StoreTmpGroup(group);
    return macro;
  }

  // A macro drawn at the origin and stored through a temporary group; the group it was stored by.
  static dt::reference StoredMacroBy(dt::reference& group, int command = 4002) {
    group = dt::NewGroup(1);
    dt::Macro(0);
    dt::LineSeg(0, 0, 10, 0, 1);
    dt::LineSeg(10, 0, 10, 5, 1);
    const dt::reference macro = dt::EndObj();
    dt::EndGroup();
    const std::uint8_t block[4] = {1, 2, 3, 4};
    dt::SetMacroParam(macro, block, 4, "/libs/Boltset/Boltset.dtw", "", command);
    dt::StoreTmpGroup(group);
    return macro;
  }

  static std::vector<dt::reference> TopLevel() {
    std::vector<dt::reference> out;
    for (const host::Object& o : host::inspect::ActiveDocument()->objects)
      if (!o.owner) out.push_back(o.ref.value());
    return out;
  }

  static std::vector<dt::reference> StoredGroupsHolding(dt::reference object) {
    std::vector<dt::reference> out;
    for (const dt::reference g : host::inspect::Groups()) {
      const auto members = dt::GroupObjects(g);
      if (std::find(members.begin(), members.end(), object) != members.end() && dt::GroupStored(g)) out.push_back(g);
    }
    return out;
  }

  static dt::LineSegParam Segment(dt::reference macro) {
    return dt::SegmentsOf(macro).at(0).param;
  }
};

TEST_F(MacroEditing, ObjectZeroIsTheMacroUnderEditAndOnlyDuringTheEdit) {
  const dt::reference macro = StoredMacro();
  double x = 0, y = 0, angle = 0;
  EXPECT_EQ(dt::EditMacroMode(), 0);
  EXPECT_EQ(dt::GetMacroParamSize(0), 0);
  EXPECT_FALSE(dt::GetMacroPlacement(0, x, y, angle));
  host::EditMacro(macro, [&] {
    EXPECT_NE(dt::EditMacroMode(), 0);
    EXPECT_EQ(dt::GetMacroParamSize(0), 4);
    std::uint8_t block[4] = {};
    EXPECT_EQ(dt::GetMacroParam(0, block, 4), 4);
    EXPECT_EQ(block[3], 4);
    EXPECT_TRUE(dt::GetMacroPlacement(0, x, y, angle));
  });
  EXPECT_EQ(dt::EditMacroMode(), 0);
  EXPECT_EQ(host::LibraryMacros(), std::vector<dt::reference>{macro});
}

TEST_F(MacroEditing, PlacementMovesTheMacroWithItsPartsAbsolutelyOrInItsOwnFrame) {
  const dt::reference macro = StoredMacro();
  ASSERT_TRUE(dt::SetMacroPlacement(macro, 100, 50, 90));  // absolute
  double x = 0, y = 0, angle = 0;
  dt::GetMacroPlacement(macro, x, y, angle);
  EXPECT_EQ(std::make_tuple(x, y, angle), std::make_tuple(100.0, 50.0, 90.0));
  dt::LineSegParam s = Segment(macro);
  EXPECT_NEAR(s.x2, 100, 1e-9);
  EXPECT_NEAR(s.y2, 60, 1e-9);

  // Relative: 5 along its own x axis (now pointing up), then a quarter turn more about its point.
  host::EditMacro(macro, [] { EXPECT_TRUE(dt::SetMacroPlacement(0, 5, 0, 90, dt::kPlaceRelative)); });
  dt::GetMacroPlacement(macro, x, y, angle);
  EXPECT_NEAR(x, 100, 1e-9);
  EXPECT_NEAR(y, 55, 1e-9);
  EXPECT_EQ(angle, 180);
  s = Segment(macro);
  EXPECT_NEAR(s.x2, 90, 1e-9);
  EXPECT_NEAR(s.y2, 55, 1e-9);
  EXPECT_FALSE(dt::SetMacroPlacement(macro, 0, 0, 0, 7)) << "no such mode";
  EXPECT_FALSE(dt::SetMacroPlacement(0, 0, 0, 0)) << "no edit";
}

TEST_F(MacroEditing, AMacroStoredDuringTheEditReplacesTheEditedOne) {
  const dt::reference keep = StoredMacro();
  const dt::reference edited = StoredMacro();
  dt::reference replacement = 0;
  host::EditMacro(edited, [&] {
    replacement = StoredMacro();
    EXPECT_EQ(dt::GetMacroParamSize(0), 4) << "object 0 follows the replacement";
    EXPECT_TRUE(dt::SetMacroPlacement(0, 1, 2, 0));
  });
  EXPECT_FALSE(dt::ExistObj(edited));
  EXPECT_TRUE(dt::ExistObj(replacement));
  EXPECT_TRUE(dt::ExistObj(keep));
  EXPECT_EQ(host::LibraryMacros(), (std::vector<dt::reference>{keep, replacement}));
  // Outside an edit a stored macro replaces nothing.
  StoredMacro();
  EXPECT_EQ(host::LibraryMacros().size(), 3u);
}

// A library may store macros in another document while it edits (a hidden scratch document, a
// preview): they replace nothing; the first one stored in the edited macro's own document does.
TEST_F(MacroEditing, OnlyAMacroStoredInTheEditedMacrosDocumentReplacesIt) {
  const dt::reference drawing = dt::ActiveDocument();
  const dt::reference edited = StoredMacro();
  dt::reference scratch = 0, inScratch = 0, replacement = 0;
  host::EditMacro(edited, [&] {
    dt::DocumentRecord r;
    dt::ZeroRecord(r);
    r.type = dt::kDocFragment;
    r.hidden = 1;
    scratch = dt::CreateDocument(r);
    ASSERT_NE(scratch, 0);
    inScratch = StoredMacro();
    EXPECT_TRUE(dt::ExistObj(edited)) << "a macro of another document took the edited one's place";
    EXPECT_EQ(dt::MacroUnderEdit(), edited);
    ASSERT_TRUE(dt::SetActiveDocument(drawing));
    replacement = StoredMacro();
  });
  EXPECT_FALSE(dt::ExistObj(edited));
  EXPECT_TRUE(dt::ExistObj(replacement));
  EXPECT_EQ(host::LibraryMacros(), std::vector<dt::reference>{replacement});
  ASSERT_TRUE(dt::SetActiveDocument(scratch));
  EXPECT_EQ(host::LibraryMacros(), std::vector<dt::reference>{inScratch});
}

TEST_F(MacroEditing, AnEditHasOneReplacementAndFurtherMacrosStoredAreNewObjects) {
  const dt::reference edited = StoredMacro();
  dt::reference first = 0, second = 0;
  host::EditMacro(edited, [&] {
    first = StoredMacro();
    second = StoredMacro();
    EXPECT_EQ(dt::MacroUnderEdit(), first) << "object 0 names the replacement for the rest of the edit";
  });
  EXPECT_FALSE(dt::ExistObj(edited));
  EXPECT_TRUE(dt::ExistObj(first));
  EXPECT_TRUE(dt::ExistObj(second));

  // A library that deletes its replacement to draw the element anew: the next macro of its command
  // takes the place; one of another command is a new object.
  dt::reference other = 0, again = 0;
  host::EditMacro(first, [&] {
    const dt::reference drawn = StoredMacro();
    dt::DeleteObj(drawn);
    other = StoredMacro(4003);
    again = StoredMacro();
    EXPECT_EQ(dt::MacroUnderEdit(), again);
  });
  EXPECT_FALSE(dt::ExistObj(first));
  EXPECT_TRUE(dt::ExistObj(other));
  EXPECT_TRUE(dt::ExistObj(again));
}

TEST_F(MacroEditing, TheReplacementTakesTheEditedMacrosPlace) {
  const std::string types = testing::TempDir() + "macro_editing_types-" + std::to_string(::getpid()) + ".lat";
  std::ofstream(types, std::ios::binary) << "# key columns name\n7 1 \"A\" a\n8 1 \"B\" b\n";
  struct Removed {
    std::string path;
    ~Removed() { std::remove(path.c_str()); }
  } removeTypes{types};

  dt::reference carried = 0;
  const dt::reference before = StoredMacro();
  dt::MakeLayerCurrent(5, 0, 0, "five");
  const dt::reference edited = StoredMacroBy(carried);
  dt::MakeLayerCurrent(0, 0, 0, "");
  const dt::reference after = StoredMacro();
  const dt::reference named = dt::NewGroup(0);
  dt::EndGroup();
  ASSERT_TRUE(dt::AddObjGroup(named, edited));
  ASSERT_NE(dt::CreateAttr(edited, 7, types), 0);
  // Two of one type (a row each): both come along.
  const dt::reference kept = dt::CreateAttr(edited, 8, types);
  const dt::reference keptToo = dt::CreateAttr(edited, 8, types);
  ASSERT_NE(kept, 0);
  ASSERT_NE(keptToo, 0);
  // A specification object naming the macro's second part.
  dt::reference part = 0;
  for (const host::Object& o : host::inspect::ActiveDocument()->objects)
    if (o.owner.value() == edited) part = o.ref.value();
  ASSERT_NE(part, 0);
  const std::string styles = std::string(std::getenv("DRAFTON_ROOT")) + "/sys/graphic.lyt";
  ASSERT_TRUE(dt::SpcObjectCreate(styles, 1, 25, 0, 142518653349.0, 0));
  ASSERT_TRUE(dt::SpcIncludeReference(part, dt::kSpcGeometry));
  const dt::reference spc = dt::SpcObjectEnd();
  ASSERT_NE(spc, 0);
  const std::size_t groupsBefore = host::inspect::Groups().size();

  dt::reference replacement = 0, carrier = 0;
  host::EditMacro(edited, [&] {
    replacement = StoredMacroBy(carrier);
    // The library gives the new macro an attribute of its own of one type: the old one of that type goes.
    ASSERT_NE(dt::CreateAttr(replacement, 7, types), 0);
  });
  ASSERT_TRUE(dt::ExistObj(replacement));
  // Drawn where the edited one was, on its layer.
  const std::vector<dt::reference> order = TopLevel();
  const auto at = std::find(order.begin(), order.end(), replacement);
  ASSERT_NE(at, order.end());
  EXPECT_EQ(*std::prev(at), before);
  EXPECT_EQ(*std::next(at), after);
  EXPECT_EQ(host::inspect::FindObject(replacement)->layer, 5);
  // In the groups the edited macro was in; the group that carried it in is gone.
  EXPECT_EQ(StoredGroupsHolding(replacement), (std::vector<dt::reference>{carried, named}));
  EXPECT_FALSE(dt::ExistObj(carrier));
  EXPECT_EQ(host::inspect::Groups().size(), groupsBefore);
  // Its attributes of the other type came along.
  EXPECT_EQ(dt::AttrOwner(kept), replacement);
  EXPECT_EQ(dt::AttrOwner(keptToo), replacement);
  // The specification object names the replacement's part in the same place.
  dt::reference newPart = 0;
  for (const host::Object& o : host::inspect::ActiveDocument()->objects)
    if (o.owner.value() == replacement) newPart = o.ref.value();
  const auto& geometry = std::get<host::SpcObjectData>(host::inspect::FindObject(spc)->data).geometry;
  EXPECT_EQ(geometry, (std::vector<host::ObjectRef>{host::ObjectRef{newPart}}));
}

// A library drawing its objects anew outside an edit (a rebuild): each new macro takes its old
// object's list place and groups, where it stood, and no group it was stored by is left; inside an
// edit, the macro under edit drawn again is the edit's replacement.
TEST_F(MacroEditing, AMacroDrawnAnewTakesTheOldObjectsPlace) {
  dt::reference firstGroup = 0, unused = 0;
  const dt::reference first = StoredMacroBy(firstGroup);
  const dt::reference second = StoredMacro();
  ASSERT_TRUE(dt::AddObjGroup(firstGroup, second));  // one group holding both, as a rebuild's
  const dt::reference last = StoredMacro();
  const std::string styles = std::string(std::getenv("DRAFTON_ROOT")) + "/sys/graphic.lyt";
  ASSERT_TRUE(dt::SpcObjectCreate(styles, 1, 25, 0, 142518653349.0, 0));
  ASSERT_TRUE(dt::SpcIncludeReference(second, dt::kSpcGeometry));
  const dt::reference spc = dt::SpcObjectEnd();
  const std::vector<dt::reference> was = TopLevel();

  // Both drawn anew in one temporary group, stored, then put in place.
  dt::reference carrier = 0;
  const dt::reference newFirst = StoredMacroBy(carrier);
  const dt::reference newSecond = StoredMacro();
  EXPECT_FALSE(dt::PutInPlaceOf(newFirst, 999999));  // nothing to replace
  EXPECT_FALSE(dt::PutInPlaceOf(newFirst, newFirst));
  ASSERT_TRUE(dt::PutInPlaceOf(newFirst, first));
  ASSERT_TRUE(dt::PutInPlaceOf(newSecond, second));
  EXPECT_FALSE(dt::ExistObj(first));
  EXPECT_FALSE(dt::ExistObj(second));
  std::vector<dt::reference> now = was;
  std::replace(now.begin(), now.end(), first, newFirst);
  std::replace(now.begin(), now.end(), second, newSecond);
  EXPECT_EQ(TopLevel(), now);
  EXPECT_EQ(dt::GroupObjects(firstGroup), (std::vector<dt::reference>{newFirst, newSecond}));
  EXPECT_TRUE(dt::GroupObjects(carrier).empty());
  EXPECT_EQ(StoredGroupsHolding(newFirst), (std::vector<dt::reference>{firstGroup}));
  const auto& geometry = std::get<host::SpcObjectData>(host::inspect::FindObject(spc)->data).geometry;
  EXPECT_EQ(geometry, (std::vector<host::ObjectRef>{host::ObjectRef{newSecond}}));

  // In an edit: the element's own replacement, then the rebuild's redraw of it and of another.
  dt::reference again = 0, other = 0;
  host::EditMacro(newFirst, [&] {
    const dt::reference replacement = StoredMacroBy(unused);
    again = StoredMacro();
    other = StoredMacro();
    EXPECT_TRUE(dt::PutInPlaceOf(other, last));
    EXPECT_TRUE(dt::PutInPlaceOf(again, replacement));
    EXPECT_EQ(dt::MacroUnderEdit(), again);
  });
  now = TopLevel();
  EXPECT_EQ(now, (std::vector<dt::reference>{again, newSecond, other, spc}));
  EXPECT_EQ(dt::GroupObjects(firstGroup), (std::vector<dt::reference>{again, newSecond}));
}

// A part in a stored group hands its place there to the replacement's part in the same place of
// its tree; a library's record (a group holding attributes, as a pipeline's) takes the replacement
// where the edited macro stood, unless the library made its record anew for it.
TEST_F(MacroEditing, TheReplacementsPartsAndLibraryRecordsKeepTheirGroups) {
  const std::string types = testing::TempDir() + "macro_editing_records-" + std::to_string(::getpid()) + ".lat";
  std::ofstream(types, std::ios::binary) << "# key columns name\n7 1 \"A\" a\n";
  struct Removed {
    std::string path;
    ~Removed() { std::remove(path.c_str()); }
  } removeTypes{types};
  const auto secondPart = [](dt::reference macro) {
    std::vector<dt::reference> parts;
    for (const host::Object& o : host::inspect::ActiveDocument()->objects)
      if (o.owner.value() == macro) parts.push_back(o.ref.value());
    return parts.size() == 2 ? parts[1] : 0;
  };
  const auto storedGroup = [&](std::vector<dt::reference> members, bool record) {
    const dt::reference g = dt::NewGroup(0);
    dt::EndGroup();
    for (const dt::reference m : members) EXPECT_TRUE(dt::AddObjGroup(g, m));
    if (record) {
      EXPECT_NE(dt::CreateAttr(g, 7, types), 0);
    }
    return g;
  };
  dt::reference carried = 0;
  const dt::reference other = StoredMacro();
  const dt::reference edited = StoredMacroBy(carried);
  const dt::reference ofPart = storedGroup({other, secondPart(edited)}, false);
  const dt::reference record = storedGroup({edited, other}, true);

  dt::reference replacement = 0, carrier = 0;
  host::EditMacro(edited, [&] { replacement = StoredMacroBy(carrier); });
  ASSERT_TRUE(dt::ExistObj(replacement));
  EXPECT_EQ(dt::GroupObjects(ofPart), (std::vector<dt::reference>{other, secondPart(replacement)}));
  EXPECT_EQ(dt::GroupObjects(record), (std::vector<dt::reference>{replacement, other}));

  dt::reference again = 0, remade = 0;
  host::EditMacro(replacement, [&] {
    again = StoredMacroBy(carrier);
    remade = storedGroup({again}, true);
  });
  ASSERT_TRUE(dt::ExistObj(again));
  EXPECT_EQ(dt::GroupObjects(record), std::vector<dt::reference>{other}) << "the record made anew holds it alone";
  EXPECT_EQ(dt::GroupObjects(remade), std::vector<dt::reference>{again});
}

// The replacement's objects take the places the edited macro's held in the document's list, parts
// included, whichever side of its macro a part lay: a pasted or rebuilt macro keeps its parts after it.
TEST_F(MacroEditing, TheReplacementTakesTheListPlacesOfTheEditedMacroAndItsParts) {
  const auto list = [] {
    std::vector<dt::reference> out;
    for (const host::Object& o : host::inspect::ActiveDocument()->objects) out.push_back(o.ref.value());
    return out;
  };
  const dt::reference before = StoredMacro();
  // Built empty, its parts drawn after it: the parts follow the macro in the list.
  dt::Macro(0);
  const dt::reference edited = dt::EndObj();
  const std::uint8_t block[4] = {1, 2, 3, 4};
  dt::SetMacroParam(edited, block, 4, "/libs/Boltset/Boltset.dtw", "", 4002);
  const dt::reference between = dt::LineSeg(0, 5, 10, 5, 1);
  for (const dt::reference part : {dt::LineSeg(0, 0, 10, 0, 1), dt::LineSeg(10, 0, 10, 5, 1)})
    ASSERT_TRUE(dt::AddObjectToMacro(edited, part));
  const dt::reference after = StoredMacro();
  const std::vector<dt::reference> was = list();

  struct Case {
    const char* what;
    int parts;  // the replacement's parts (the edited macro has two)
  };
  for (const Case c : {Case{"as many parts", 2}, Case{"one part more", 3}, Case{"one part fewer", 1}}) {
    SCOPED_TRACE(c.what);
    const std::vector<dt::reference> unedited = list();
    dt::reference replacement = 0;
    const dt::reference current = host::LibraryMacros().at(1);
    host::EditMacro(current, [&] {
      const dt::reference group = dt::NewGroup(1);
      dt::Macro(0);
      for (int i = 0; i < c.parts; ++i) dt::LineSeg(0, i, 10, i, 1);
      replacement = dt::EndObj();
      dt::EndGroup();
      dt::SetMacroParam(replacement, block, 4, "/libs/Boltset/Boltset.dtw", "", 4002);
      dt::StoreTmpGroup(group);
    });
    ASSERT_TRUE(dt::ExistObj(replacement));
    std::vector<dt::reference> parts;
    for (const dt::reference o : list())
      if (host::inspect::FindObject(o)->owner.value() == replacement) parts.push_back(o);
    ASSERT_EQ(parts.size(), static_cast<std::size_t>(c.parts));
    // What the edited macro and its parts held, in list order, is the replacement's now; parts beyond
    // the old ones follow the last of them, places left over go.
    std::vector<dt::reference> expected;
    std::size_t next = 0, lastPart = 0;
    for (const dt::reference o : unedited) {
      if (o == current) {
        expected.push_back(replacement);
      } else if (host::inspect::FindObject(o) != nullptr) {
        expected.push_back(o);
      } else if (next < parts.size()) {
        expected.push_back(parts[next++]);
        lastPart = expected.size();
      }
    }
    expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(lastPart), parts.begin() + static_cast<std::ptrdiff_t>(next), parts.end());
    EXPECT_EQ(list(), expected);
  }
  EXPECT_EQ(host::LibraryMacros(), (std::vector<dt::reference>{before, host::LibraryMacros().at(1), after}));
  EXPECT_EQ(list().size(), was.size() - 1);
  EXPECT_TRUE(dt::ExistObj(between));
}

// A library editing through the automation object: a new macro it gives no absolute placement was
// drawn in the edited macro's frame and goes there; one it placed itself stays where it put it.
TEST_F(MacroEditing, AnAutomationReplacementGoesIntoTheEditedFrameUnlessItsLibraryPlacedIt) {
  const auto root = dt::automation::CreateDraftonObject();
  const auto document = root->ActiveDocument2D();
  ASSERT_NE(document, nullptr);
  const auto record = root->NewParamStruct(dt::automation::param::kUserParams);
  ASSERT_NE(record, nullptr);
  record->Init();
  record->SetProperty(1, std::string("Plandir\\Roda.dtw"));
  record->SetProperty(3, std::int32_t{7});
  // The edited macro: at (100, 50), turned 90, with its automation record.
  const dt::reference edited = StoredMacro();
  ASSERT_EQ(document->StoreUserParams(edited, *record, false, false, false), 1);
  ASSERT_TRUE(dt::SetMacroPlacement(edited, 100, 50, 90));

  struct Case {
    const char* what;
    int mode;
    double x, y, angle;        // the placement the library gives before it stores
    double endX, endY, turn;   // where the segment's far end and the macro's angle are after the edit
  };
  const Case cases[] = {
      {"shifted in its own frame", dt::kPlaceRelative, 5, 0, 0, 100, 65, 90},
      {"placed by its library", dt::kPlaceAbsolute, 100, 50, 90, 100, 60, 90},
  };
  dt::reference current = edited;
  for (const Case& c : cases) {
    dt::reference replacement = 0;
    host::EditMacro(current, [&] {
      const dt::reference group = dt::NewGroup(1);
      dt::Macro(0);
      dt::LineSeg(0, 0, 10, 0, 1);
      replacement = dt::EndObj();
      dt::EndGroup();
      document->StoreUserParams(replacement, *record, false, false, false);
      dt::SetMacroPlacement(replacement, c.x, c.y, c.angle, c.mode);
      dt::StoreTmpGroup(group);
    });
    ASSERT_TRUE(dt::ExistObj(replacement)) << c.what;
    double x = 0, y = 0, angle = 0;
    dt::GetMacroPlacement(replacement, x, y, angle);
    EXPECT_NEAR(std::remainder(angle - c.turn, 360.0), 0, 1e-9) << c.what;
    const dt::LineSegParam s = Segment(replacement);
    EXPECT_NEAR(s.x2, c.endX, 1e-9) << c.what;
    EXPECT_NEAR(s.y2, c.endY, 1e-9) << c.what;
    current = replacement;
  }
}

}  // namespace
