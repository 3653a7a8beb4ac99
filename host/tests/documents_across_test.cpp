/*
 * Exercises work that spans several open documents, and the text shown in title blocks and
 * specification tables. A group goes from one document to another in three steps: it is handed
 * over from the active document, taken over once a different document is active, then stored there
 * as real objects. Each step depends on which document is active, so the tests switch documents
 * between the calls. The drawing tests build a display list and read its text runs, telling title
 * cells from table rows by the numbers each item carries.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <string>

#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "hostapi/attributes.h"
#include "hostapi/documents.h"
#include "hostapi/group_transfer.h"
#include "hostapi/object_extent.h"
#include "hostapi/open_documents.h"
#include "hostapi/specification.h"
#include "hostapi/title_cells.h"
#include "host/render/render.h"
#include "sheet_fixture.h"

namespace {

// Creates a document of the given type and leaves it active, which the transfer tests count on
// when they paste straight afterwards. The record is zeroed first, so fields not set here are
// zero. The sheet style and format are filled in for every type, fragments included.
dt::reference NewDocument(std::uint8_t type) {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = type;
  r.sheet.styleNumber = 1;
  r.sheet.format.standard = {3, 1, 1};
  return dt::CreateDocument(r);
}

class DocumentsAcrossTest : public SheetFixture {};

TEST_F(DocumentsAcrossTest, OpenDocumentsAreListedByKind) {
  const dt::reference sheet = dt::ActiveDocument();
  const dt::reference spec = NewDocument(dt::kDocSpecification);
  const dt::reference fragment = NewDocument(dt::kDocFragment);
  // A fragment counts as a graphic document and a specification does not, so the one created
  // between the two is missing from this list and stands alone in the next.
  EXPECT_EQ(dt::OpenDocuments(dt::kGraphicDocuments), (std::vector<dt::reference>{sheet, fragment}));
  EXPECT_EQ(dt::OpenDocuments(dt::kSpecificationDocuments), (std::vector<dt::reference>{spec}));
  EXPECT_EQ(dt::HostVersion(), 10);
  EXPECT_TRUE(dt::ShowDocument(2));
}

TEST_F(DocumentsAcrossTest, AGroupMovesOrIsCopiedIntoAnotherDocumentWithItsMacros) {
  const dt::reference model = dt::ActiveDocument();
  const dt::reference group = dt::NewGroup(1);
  dt::Macro(0);
  dt::LineSeg(0, 0, 100, 0, 1);
  dt::LineSeg(100, 0, 100, 50, 1);
  const dt::reference macro = dt::EndObj();
  // Three bytes of parameters attached to the macro. Reading them back from the pasted macro shows
  // that they travel with it.
  const std::uint8_t block[3] = {1, 2, 3};
  dt::SetMacroParam(macro, block, 3, "Lib\\Lib.dtw", "t", 7);
  dt::EndGroup();
  double x0, y0, x1, y1;
  ASSERT_TRUE(dt::GetObjGabaritRect(group, x0, y0, x1, y1));
  // The group's box covers the lines inside the macro: 100 wide from the first, 50 high from the
  // second.
  EXPECT_EQ(x1 - x0, 100);
  EXPECT_EQ(y1 - y0, 50);
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferCopy));
  EXPECT_TRUE(dt::ExistObj(macro));  // a copy leaves the objects where they are
  const dt::reference target = NewDocument(dt::kDocSheetStandard);
  const dt::reference taken = dt::TakeOverGroup();
  ASSERT_NE(taken, 0);
  EXPECT_EQ(dt::TakeOverGroup(), 0) << "taken once";
  // Puts the taken objects into the active document. The group then lists one object, the macro,
  // because its two lines belong to the macro and not to the group directly.
  ASSERT_TRUE(dt::StoreTmpGroup(taken));
  const auto moved = dt::GroupObjects(taken);
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_NE(moved[0], macro);
  std::uint8_t read[3] = {};
  EXPECT_EQ(dt::GetMacroParam(moved[0], read, 3), 3);
  EXPECT_EQ(read[2], 3);
  EXPECT_EQ(host::inspect::FindDocument(target)->objects.size(), 3u);  // the macro and its two parts
  dt::SetActiveDocument(model);
  // The group outlives the copy and can be handed over a second time. A move removes the macro
  // together with its parts, so the model ends up empty.
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferMove));
  EXPECT_FALSE(dt::ExistObj(macro));
  EXPECT_TRUE(host::inspect::FindDocument(model)->objects.empty());
  EXPECT_FALSE(dt::HandOverGroup(12345, dt::kTransferMove));
}

TEST_F(DocumentsAcrossTest, AGroupHoldingAMacroAndItsOwnPartHandsThePartOverInsideTheMacro) {
  dt::Macro(0);
  const dt::reference part = dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference macro = dt::EndObj();
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  // The line is now reachable twice, by itself and through the macro. The paste must still give
  // two objects, not three, with the line owned by the new macro.
  dt::AddObjGroup(group, part);  // the part first, as a group of every object lists it
  dt::AddObjGroup(group, macro);
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferCopy));
  NewDocument(dt::kDocFragment);
  const dt::reference taken = dt::TakeOverGroup();
  ASSERT_TRUE(dt::StoreTmpGroup(taken));
  const auto& objects = host::inspect::ActiveDocument()->objects;
  ASSERT_EQ(objects.size(), 2u);
  dt::reference pastedMacro = 0;
  // The macro is looked up in a pass of its own, so the ownership check does not depend on whether
  // it comes before or after its part.
  for (const auto& o : objects) {
    if (std::holds_alternative<host::MacroData>(o.data)) pastedMacro = o.ref.value();
  }
  for (const auto& o : objects) {
    if (std::holds_alternative<host::SegmentData>(o.data)) {
      EXPECT_EQ(o.owner.value(), pastedMacro);
    }
  }
}

TEST_F(DocumentsAcrossTest, AttributesTravelWithTheGroupOnlyWhenAsked) {
  // The process in the name: runs at the same time each write their own.
  const std::string types = testing::TempDir() + "documents_across_types-" + std::to_string(::getpid()) + ".lat";
  // Declares three attribute types with keys 7, 8 and 9. Using a different key for each object
  // lets the later checks tell from the key alone which object an attribute came from.
  std::ofstream(types, std::ios::binary) << "# key columns name\n7 1 \"A\" a\n8 1 \"B\" b\n9 1 \"C\" c\n";
  // Deletes the type file when the test ends, also when a failed ASSERT returns early.
  struct Removed {
    std::string path;
    ~Removed() { std::remove(path.c_str()); }
  } removeTypes{types};
  const dt::reference model = dt::ActiveDocument();
  dt::Macro(0);
  const dt::reference part = dt::LineSeg(0, 0, 10, 0, 1);
  const dt::reference macro = dt::EndObj();
  const dt::reference line = dt::LineSeg(0, 5, 10, 5, 1);
  ASSERT_NE(dt::CreateAttr(part, 7, types), 0);
  ASSERT_NE(dt::CreateAttr(line, 8, types), 0);
  const dt::reference kept = dt::Circle(50, 50, 5, 1);
  ASSERT_NE(dt::CreateAttr(kept, 9, types), 0);  // not handed over: its attribute stays out
  const dt::reference group = dt::NewGroup(0);
  dt::EndGroup();
  dt::AddObjGroup(group, macro);
  dt::AddObjGroup(group, line);
  // A multiset keeps repeated keys, so an attribute pasted twice would show up in the comparison.
  auto keysIn = [](const host::Document* doc) {
    std::multiset<std::int64_t> keys;
    for (const host::Attribute& a : doc->attributes) keys.insert(a.key);
    return keys;
  };
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferCopy));
  NewDocument(dt::kDocFragment);
  ASSERT_TRUE(dt::StoreTmpGroup(dt::TakeOverGroup()));
  EXPECT_TRUE(host::inspect::ActiveDocument()->attributes.empty()) << "a plain copy leaves them";

  dt::SetActiveDocument(model);
  // Attributes go along only when this flag is combined with the copy or move. The plain copy
  // above brought none.
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferCopy | dt::kTransferAttributes));
  EXPECT_EQ(keysIn(host::inspect::FindDocument(model)).size(), 3u) << "the copy keeps its own";
  NewDocument(dt::kDocFragment);
  ASSERT_TRUE(dt::StoreTmpGroup(dt::TakeOverGroup()));
  const host::Document* target = host::inspect::ActiveDocument();
  EXPECT_EQ(keysIn(target), (std::multiset<std::int64_t>{7, 8}));
  for (const host::Attribute& a : target->attributes) {
    // The owner has to be found among the target's own objects. An attribute still pointing at its
    // source object would not be matched.
    const auto owner = std::find_if(target->objects.begin(), target->objects.end(),
                                    [&](const host::Object& o) { return o.ref == a.owner; });
    ASSERT_NE(owner, target->objects.end()) << "owned by the pasted object";
    EXPECT_NE(owner->ref.value(), a.key == 7 ? part : line);
    // Key 7 sat on the line inside the macro and key 8 on the free line. So the owner of 7 must
    // itself have an owner, and the owner of 8 must have none.
    EXPECT_EQ(a.key == 7, owner->owner.value() != 0) << "the part's attribute is on the pasted part";
  }

  dt::SetActiveDocument(model);
  ASSERT_TRUE(dt::HandOverGroup(group, dt::kTransferMove | dt::kTransferAttributes));
  // The move takes 7 and 8 out of the model with their objects. Key 9 stays because the circle was
  // never in the group.
  EXPECT_EQ(keysIn(host::inspect::FindDocument(model)), (std::multiset<std::int64_t>{9}));
  NewDocument(dt::kDocFragment);
  ASSERT_TRUE(dt::StoreTmpGroup(dt::TakeOverGroup()));
  EXPECT_EQ(keysIn(host::inspect::ActiveDocument()), (std::multiset<std::int64_t>{7, 8}));
}

TEST_F(DocumentsAcrossTest, TitleCellsTakeLinesAndATextStyle) {
  const dt::reference sheet = dt::ActiveDocument();
  ASSERT_TRUE(dt::OpenStamp());
  // Opening the title block selects no cell, so lines and fonts are refused until StampColumn
  // names one.
  EXPECT_FALSE(dt::StampAddLine("no cell"));
  EXPECT_FALSE(dt::StampAddFont("GOST type A (plotter)")) << "no cell chosen";
  ASSERT_TRUE(dt::StampColumn(270));
  ASSERT_TRUE(dt::StampAddLine("Аксонометрическая схема"));
  ASSERT_TRUE(dt::StampAddLine("системы вентиляции П3"));
  ASSERT_TRUE(dt::StampColumn(270));  // chosen again: the next line replaces the cell
  EXPECT_TRUE(dt::StampAddFont("GOST type A (plotter)"));
  EXPECT_FALSE(dt::StampAddFont(std::string(128, 'x'))) << "longer than a font record holds";
  ASSERT_TRUE(dt::StampAddLine("План"));
  ASSERT_TRUE(dt::StampAddLine("на отметке 0.000 "));
  dt::CloseStamp();
  // Neither of the first two lines is left. The new ones are joined by a line break, and the
  // trailing space of the second is kept.
  EXPECT_EQ(dt::GetStampCell(sheet, 270), "План\nна отметке 0.000 ");
  EXPECT_EQ(dt::StampCellLines(sheet, 270), 2);
  EXPECT_EQ(dt::StampCellLines(sheet, 271), 0);
  EXPECT_EQ(dt::StampCellFont(sheet, 270), "GOST type A (plotter)");
  EXPECT_EQ(dt::StampCellFont(sheet, 271), "");
  dt::TextItemFont font{};
  ASSERT_TRUE(dt::CurrentTextStyle(font));
  // Adding a style equal to an existing one returns that style's number instead of creating
  // another. Changing the flags makes it a different style with a new number, and adding that one
  // again returns the same new number.
  const int same = dt::AddTextStyle(font);
  EXPECT_EQ(same, font.styleNumber);
  font.flags = 2;
  const int bold = dt::AddTextStyle(font);
  EXPECT_NE(bold, same);
  EXPECT_EQ(dt::AddTextStyle(font), bold);
  EXPECT_TRUE(dt::SetStampCellStyle(270, bold));
  EXPECT_FALSE(dt::SetStampCellStyle(271, bold)) << "an empty cell has no text to style";
  EXPECT_EQ(dt::StampCellStyle(sheet, 270), bold);
}

TEST_F(DocumentsAcrossTest, ASpecificationDocumentShowsItsRowsAsATable) {
  // DRAFTON_ROOT must be set in the environment, since the path of the style file is built from
  // it.
  const std::string styles = std::string(std::getenv("DRAFTON_ROOT")) + "/sys/symdoc_gr.lyt";
  const dt::reference spec = NewDocument(dt::kDocSpecification);
  for (const char* name : {"Воздуховод 500 x 300", "Отвод-90@1 @2~200"}) {
    // Each row is opened here, filled column by column and finished by SpcObjectEnd. A refused
    // value does not spoil the row, which still ends with a valid reference.
    ASSERT_TRUE(dt::SpcObjectCreate(styles, 210, 15, 15, 0, 0));
    EXPECT_TRUE(dt::SpcColumnValue(1, 1, "1", dt::kSpcValueInteger));
    // An integer column value must be a whole number, so "1" is accepted and "1.5" is not.
    EXPECT_FALSE(dt::SpcColumnValue(1, 1, "1.5", dt::kSpcValueInteger));
    EXPECT_FALSE(dt::SpcColumnValue(10, 1, "x", dt::kSpcValueText)) << "the style has nine columns";
    EXPECT_TRUE(dt::SpcColumnValue(2, 1, name, dt::kSpcValueText));
    ASSERT_NE(dt::SpcObjectEnd(), 0);
  }
  ASSERT_TRUE(dt::OpenStamp());
  EXPECT_TRUE(dt::StampColumn(51) && dt::StampAddLine("Спецификация"));
  dt::CloseStamp();
  const auto list = host::render::BuildDisplayList(*host::inspect::FindDocument(spec), {});
  std::string text;
  for (const auto& item : list.items) {
    // The bar after each run marks its end, so a search for a text with "|" matches only where a
    // run finishes with that text.
    if (const auto* t = std::get_if<host::render::TextRun>(&item.shape)) text += t->text + "|";
  }
  EXPECT_NE(text.find("Наименование и техническая характеристика|"), std::string::npos);
  EXPECT_NE(text.find("Воздуховод 500 x 300|"), std::string::npos);
  // Codes in a value are replaced when it is drawn: "@1" becomes the degree sign and "@2~" the
  // diameter sign, so "Отвод-90@1 @2~200" shows as "Отвод-90° ⌀200".
  EXPECT_NE(text.find("Отвод-90\u00B0 \u2300200|"), std::string::npos);
}

TEST_F(DocumentsAcrossTest, ASpecificationsFilledTitleBlockIsDrawnUnderItsTable) {
  const std::string styles = std::string(std::getenv("DRAFTON_ROOT")) + "/sys/ventilation.lyt";
  // Works on a copy, so changing the type, objects and title cells leaves the host's open document
  // as it was.
  host::Document doc = *host::inspect::ActiveDocument();
  doc.type = dt::kDocSpecification;
  doc.objects = host::ObjectList();
  host::Object row;
  row.ref = host::ObjectRef{500};
  row.type = dt::SPECIFICATION_OBJ;
  row.data = host::SpcObjectData{styles, 300, 15, 15, 0, {host::SpcColumn{5, "Наименование", {{"Заслонка", true}}}}, "", {}, {}, 1};
  doc.objects.Append(std::move(row));
  struct Shown {
    std::set<int> cells;
    // The starting values lie far beyond any sheet, so the first text found replaces them in the
    // max and min below.
    double highestCell = -1e9, lowestRow = 1e9;
  };
  // Each call replaces the style and all title cells of the shared copy but keeps its single row,
  // so results differ only by what is passed in.
  const auto shown = [&](int style, std::map<int, std::string> stamp) {
    doc.sheet.styleNumber = style;
    doc.stamp = std::move(stamp);
    Shown out;
    for (const auto& item : host::render::BuildDisplayList(doc, {}).items) {
      const auto* t = std::get_if<host::render::TextRun>(&item.shape);
      if (!t) continue;
      // A nonzero cell number marks title block text, and a nonzero object number marks text of a
      // row. Text with neither is left out, so it cannot affect the comparison of heights.
      if (item.stampCell != 0) {
        out.cells.insert(item.stampCell);
        out.highestCell = std::max(out.highestCell, t->p.y);
      } else if (item.object != 0) {
        out.lowestRow = std::min(out.lowestRow, t->p.y);
      }
    }
    return out;
  };
  // Holds cells for two layouts at once. Style 300 draws 2, 210 and 280 from it, style 210 draws
  // 2, 51 and 110, and cells the chosen layout lacks are not drawn.
  const std::map<int, std::string> stamp = {{2, "12-34 ОВ"}, {280, "Спецификация"}, {51, "Спецификация"},
                                            {210, "Иванов"}, {110, "Петров"}};
  const Shown ventilation = shown(300, stamp);
  EXPECT_EQ(ventilation.cells, (std::set<int>{2, 210, 280}));
  // Heights grow upwards on the sheet, so even the topmost title cell must have a smaller y than
  // the lowest row text.
  EXPECT_LT(ventilation.highestCell, ventilation.lowestRow) << "the title block stands under the table";
  EXPECT_EQ(shown(210, stamp).cells, (std::set<int>{2, 51, 110}));
  EXPECT_TRUE(shown(300, {{2, ""}}).cells.empty()) << "an empty title block is not drawn";
}

TEST_F(DocumentsAcrossTest, BuildingSheetStylesShowTheirOwnTitleCells) {
  const auto shown = [](int style) {
    // A fresh copy for each style, all with the same five filled cells, so only the style decides
    // which of them appear.
    host::Document doc = *host::inspect::ActiveDocument();
    doc.sheet.styleNumber = style;
    doc.stamp = {{2, "12-34 ОВ"}, {270, "Схема"}, {210, "Иванов"}, {700, "План"}, {110, "Петров"}};
    std::set<int> cells;
    for (const auto& item : host::render::BuildDisplayList(doc, {}).items) {
      if (std::holds_alternative<host::render::TextRun>(item.shape) && item.stampCell != 0) cells.insert(item.stampCell);
    }
    return cells;
  };
  EXPECT_EQ(shown(100), (std::set<int>{2, 210, 270}));
  EXPECT_EQ(shown(103), (std::set<int>{2, 110, 700}));
  // Of the filled cells this style shows only 2 and 110. The other five numbers have no entry in
  // the stamp; their text comes from the block itself.
  EXPECT_EQ(shown(1), (std::set<int>{2, 100, 101, 102, 104, 105, 110}));  // the machine-building block prints posts
}

}  // namespace
