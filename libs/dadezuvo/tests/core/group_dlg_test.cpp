/*
 * Drives the luminaire group dialog and its room grids against a live host document and checks
 * what they leave in the drawing. A fixture opens a sheet and attaches to it; a test then plans a
 * room, makes the dialog, loads its steps into the shared driver and runs it, and afterwards
 * compares objects, groups and documents with counts taken before. Some tests also read the log of
 * the catalogue library, which holds the parameters of the objects made through it, and clear it
 * first. The last tests use the room grids directly, inside a bare dialog.
 */
#include "dadezuvo/forms/group/group_dlg.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "dadezuvo_host_test.h"
#include "dtobject/dtobject.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/geometry/object_frames.h"
#include "dadezuvo/forms/group/group_placement.h"
#include "platform/module.h"
#include "platform/shell.h"
#include "appbase/binding/lib_module.h"
#include "appbase/host/host_documents.h"
#include "host/inspect.h"
#include "plan_fixture.h"
#include "appbase/forms/layer_combo.h"
#include "ui/driver.h"
#include "ui/mfc/tooltip_ctrl.h"

namespace dadezuvo {
namespace {

const std::string kGroupTables = std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm";
const std::string kGroupStyles = std::string(DADEZUVO_DATA) + "/Dadezuvo.lyt";
const std::string kGroupCatalogue = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Светильники.lfr";

class GroupDlgTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    // Attaches to the active document, so the sheet has to be opened before it.
    ASSERT_TRUE(appbase::AttachActiveDocument());
    // The application's settings outlive the test, so the slot is kept here and put back in
    // TearDown.
    saved_ = App().settings.slots[0];
    App().settings.slots[0].libraries = {kGroupCatalogue};
    App().settings.slots[0].current = kGroupCatalogue;
    App().settings.slots[0].dataSection = "DATA_1";
    params_.dKO1 = "0.7";
    params_.dKO2 = "0.5";
    params_.dKO3 = "0.3";
    params_.dZ = "1.1";
    params_.dKz = "1.5";
    params_.dE = "300";
    params_.nAx = params_.nBy = 500;
    params_.nCrow = 1500;
  }
  void TearDown() override {
    App().settings.slots[0] = saved_;
    DadezuvoHostTest::TearDown();
  }
  static void Steps(const std::string& json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // The host lists nested objects beside the top ones, so this counts both. A planned room can
  // bring objects of its own, hence the tests mostly compare with a count taken after planning.
  static int Count(int type) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) n += o.type == type ? 1 : 0;
    return n;
  }
  // The dialog with one luminaire type chosen in the catalogue.
  static std::string ChooseOne(const std::string& name) {
    // Opens the catalogue, drags the named type into the list of chosen ones and confirms. The
    // closing OK answers the catalogue's dialog, not the group dialog. The steps come without
    // brackets, so callers can join more of them on either side.
    return R"({"click": "#8010"}, {"drag": "#9021", "item": ")" + name + R"(", "to": "#9020"}, {"click": "#1"})";
  }
  LibrarySlot saved_;
  CGroupParams params_;
};

// The mounting height is first set to 2.8 in a room 3.0 high. Raising the room to 3.3 moves it by
// the same 0.3, to 3.1, so the gap of 0.2 to the ceiling stays.
TEST_F(GroupDlgTest, EditingTheRoomHeightMovesTheMountingHeight) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  dialog.stylesFile = kGroupStyles;
  Steps(R"([{"cell": "#8001", "row": 1, "col": 7, "text": "2.8"}, {"cell": "#8001", "row": 1, "col": 5, "text": "3.3"},
            {"click": "#2"}])");
  dialog.DoModal();
  EXPECT_EQ(dialog.Rooms().GetValue(1, 7), "3.100");
  EXPECT_EQ(dialog.Rooms().GetValue(1, 5), "3.300");
}

TEST_F(GroupDlgTest, CalculateCountsArrangesAndOkPlacesCatalogueObjectsWithSpecifications) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  // Lets the arrangement use more than one row, so that the calculated number fits the room.
  params_.bOneRow = 0;
  // Counted after the room is planned, so that macros of the plan itself are not taken for
  // luminaires.
  const int macros = Count(dt::MACRO_OBJ);
  const std::size_t groups = host::inspect::Groups().size();
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  dialog.stylesFile = kGroupStyles;
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#8011"}, {"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  const CLampTypeData& lamp = dialog.Lamps().lamps.at(0);
  EXPECT_GT(lamp.calc.useFactor, 0.2);
  EXPECT_GE(lamp.calc.required, 2);
  EXPECT_TRUE(dialog.Fits());
  // The arrangement may place more luminaires than the calculation asks for. The grid's cell shows
  // the placed number, not the required one.
  EXPECT_GE(lamp.calc.placed, lamp.calc.required);
  EXPECT_EQ(dialog.Lamps().GetValue(1, 3), std::to_string(lamp.calc.placed));
  EXPECT_FALSE(dialog.Lamps().GetValue(1, 4).empty());
  // Every symbol is an object of the drawing with its specification row.
  EXPECT_EQ(Count(dt::SPECIFICATION_OBJ), lamp.calc.placed);
  // The luminaires outlive their group, which is let go.
  EXPECT_EQ(Count(dt::MACRO_OBJ), macros + lamp.calc.placed);
  EXPECT_EQ(host::inspect::Groups().size(), groups);
  EXPECT_EQ(dialog.TempGroup(), 0);
}

TEST_F(GroupDlgTest, TheSymbolByTheStandardIsTheCataloguesNamedFragmentAtPaperSize) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  params_.bOneRow = 0;
  // The host holds the catalogue library, which records what every symbol became.
  const char* root = std::getenv("DRAFTON_ROOT");
  // The root comes from the environment when it is set and from the built-in path otherwise. It
  // has to lead to the library file the host itself has loaded, or the log read below would belong
  // to another copy.
  const platform::Module catalogue(std::string(root ? root : DRAFTON_ROOT_BUILT) + "/libs/plandir/dtobject.dtw");
  ASSERT_TRUE(catalogue.IsOpen());
  // Entries of earlier tests would otherwise be counted with this one's. The function is found by
  // name and cast, so ClearLogFn must match what the library exports.
  reinterpret_cast<dtobject::ClearLogFn>(catalogue.Symbol("DtObjectClearLog"))();
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  dialog.stylesFile = kGroupStyles;
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#8011"}, {"click": "#9117"}, {"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  const int placed = dialog.Lamps().lamps.at(0).calc.placed;
  ASSERT_GT(placed, 0);
  // A length on paper becomes a length in the drawing when divided by the scale: at 0.01, 12 mm on
  // paper is 12 / 0.01 = 1200.
  const double scale = appbase::GetSheetScale();
  ASSERT_GT(scale, 0);
  // The fragment's 12 mm sides and lamp line, three to a symbol; the outline would be the lamp's length.
  int paperLong = 0;
  for (const auto& o : host::inspect::ActiveDocument()->objects) {
    // Gives null for an object that is not a segment, so other kinds drop out before their ends
    // are read.
    const auto* s = std::get_if<host::SegmentData>(&o.data);
    if (s && std::abs(std::hypot(s->b.x - s->a.x, s->b.y - s->a.y) - 12 / scale) < 1e-6) ++paperLong;
  }
  EXPECT_EQ(paperLong, 3 * placed);
  EXPECT_EQ(Count(dt::SPECIFICATION_OBJ), placed);
  // Each is the catalogue object of its symbol with the luminaire's 70 column values.
  const CLampTypeData& lamp = dialog.Lamps().lamps.at(0);
  // Built from the chosen lamp by the library's own conversion, so the comparison covers the whole
  // record and not a few picked values.
  CatalogRecord record;
  LampToRecord(lamp, record);
  const auto* log = reinterpret_cast<dtobject::LogFn>(catalogue.Symbol("DtObjectLog"))();
  int objects = 0;
  for (const auto& [object, made] : log->objects) {
    // Leaves out objects of another name. The count after the loop must equal the placed number,
    // so a wrongly named luminaire still makes the test fail.
    if (made.name != LampSymbolName(lamp, true)) continue;
    ++objects;
    EXPECT_EQ(made.params, record);
    EXPECT_EQ(made.columnTypes, kLampTypes);
    EXPECT_NEAR(made.reals[3], 3.0, 1e-9) << "the mounting height in metres";
  }
  EXPECT_EQ(objects, placed);
}

// The walker places the symbol once at the first centre and copies it in rows along the room's length
// and across it; with objects asked, every copy is a catalogue object with the 70 values and their kinds.
TEST_F(GroupDlgTest, TheGroupIsTheSymbolCopiedInRowsAndEveryCopyIsACatalogueObject) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  // The dialog serves only to get a lamp filled from the catalogue. It is cancelled before a
  // calculation, so the drawing has no luminaires when the placement is called directly.
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#2"}])");
  dialog.DoModal();
  const CLampTypeData lamp = dialog.Lamps().lamps.at(0);
  CatalogRecord record;
  LampToRecord(lamp, record);
  const char* root = std::getenv("DRAFTON_ROOT");
  const platform::Module catalogue(std::string(root ? root : DRAFTON_ROOT_BUILT) + "/libs/plandir/dtobject.dtw");
  ASSERT_TRUE(catalogue.IsOpen());
  // One turn of the room with the centres it must give, in drawing units.
  struct Case {
    double roomAngle;
    std::vector<std::pair<double, double>> centres;
  };
  // The distances are whole spans, not steps: 4000 over 3 luminaires gives 4000 / 2 = 2000 between
  // centres, so x runs 1000, 3000, 5000, and 2000 over 2 rows gives y 1000 and 3000. Turned by 90
  // degrees the length runs up y and the width towards negative x, so the second row stands at
  // 1000 - 2000 = -1000.
  const Case cases[] = {
      {0, {{1000, 1000}, {3000, 1000}, {5000, 1000}, {1000, 3000}, {3000, 3000}, {5000, 3000}}},
      {90, {{1000, 1000}, {1000, 3000}, {1000, 5000}, {-1000, 1000}, {-1000, 3000}, {-1000, 5000}}},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so that the entries found below were made by this placement.
    reinterpret_cast<dtobject::ClearLogFn>(catalogue.Symbol("DtObjectClearLog"))();
    LayoutResult layout;
    layout.x = layout.y = 1000;
    layout.roomAngle = layout.lampAngle = c.roomAngle;
    layout.lengthDistance = 4000;
    layout.perLength = 3;
    layout.widthDistance = 2000;
    layout.acrossWidth = 2;
    GroupPlacementInput input;
    input.lamp = &lamp;
    // With this set, each copy is made as a catalogue object and so appears in the log that is
    // searched below.
    input.createObjects = true;
    input.mountingHeight = 2800;
    CLampPlacement placement;
    const std::size_t documents = host::inspect::OpenDocuments().size();
    ASSERT_NE(PlaceLuminaireGrid(layout, input, placement), 0);
    EXPECT_EQ(host::inspect::OpenDocuments().size(), documents) << "the scratch fragment is closed";
    // The symbol is drawn in a scratch document. Afterwards the host's active document and the
    // library's own must be the same one again, or later drawing would go elsewhere.
    EXPECT_EQ(host::inspect::ActiveDocument(), host::inspect::FindDocument(appbase::GetDocument2D()->Reference()));
    ASSERT_EQ(placement.symbols.size(), 6u);
    std::vector<std::pair<double, double>> centres;
    for (const dt::reference symbol : placement.symbols) {
      double x1 = 0, y1 = 0, x2 = 0, y2 = 0, w = 0, h = 0;
      appbase::GetObjectGabarit(appbase::GetDocument2D(), symbol, x1, y1, x2, y2, w, h, false);
      // The centre is the middle of the bounding box, rounded to whole units so that the lists can
      // be compared exactly.
      centres.emplace_back(std::round((x1 + x2) / 2), std::round((y1 + y2) / 2));
      // The symbol lies along its turn: the luminaire's length is its long side.
      EXPECT_NEAR(c.roomAngle == 0 ? x2 - x1 : y2 - y1, lamp.sizes[0], 1e-6);
    }
    // The order in which the copies are made is not part of the check, so both lists are sorted.
    std::sort(centres.begin(), centres.end());
    std::vector<std::pair<double, double>> expected = c.centres;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(centres, expected) << "room angle " << c.roomAngle;
    const auto* log = reinterpret_cast<dtobject::LogFn>(catalogue.Symbol("DtObjectLog"))();
    for (const dt::reference symbol : placement.symbols) {
      const auto made = log->objects.find(symbol);
      ASSERT_NE(made, log->objects.end());
      EXPECT_EQ(made->second.params, record);
      EXPECT_EQ(made->second.columnTypes, kLampTypes);
      EXPECT_EQ(made->second.name, LampSymbolName(lamp, false));
      EXPECT_DOUBLE_EQ(made->second.reals[0], lamp.sizes[0]);
      EXPECT_DOUBLE_EQ(made->second.reals[1], lamp.sizes[1]);
      // The input height is in millimetres and the stored one in metres: 2800 becomes 2.8.
      EXPECT_NEAR(made->second.reals[3], 2.8, 1e-9);
      // Three header fields share one text, each followed by a bar, the last one too.
      EXPECT_EQ(made->second.texts[2], lamp.header[2] + "|" + lamp.header[3] + "|" + lamp.header[4] + "|");
    }
    // Takes the luminaires away, so that the next turn starts from the same drawing.
    DeleteLuminaireGroup(placement);
  }
}

// Without the project manager the layer list holds only the working layer and cannot be changed.
TEST_F(GroupDlgTest, TheLayerListIsTheDocumentsOwnerDrawnOne) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  Steps(R"([{"click": "#2"}])");
  dialog.DoModal();
  // The cast gives null for a plain combo box, so the check below also proves the control's class.
  const auto* layers = dynamic_cast<const appbase::CLayerComboBox*>(dialog.GetDlgItemWnd(CDlgGroup::kLayer));
  ASSERT_NE(layers, nullptr);
  EXPECT_FALSE(layers->Enabled());
}

TEST_F(GroupDlgTest, ARowLongerThanTheRoomIsPlacedOnlyWhenThePersonKeepsTheRule) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  dialog.stylesFile = kGroupStyles;
  // The first OK brings the message that the row does not fit. Yes, change the rule, keeps the
  // dialog open and places nothing for good; the second OK brings it again, and No keeps the rule
  // and lets the dialog close with the luminaires placed.
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#8011"}, {"click": "#1"},
           {"message": "Yes", "text": "светильников типа  ЛПО 01-2х36.\nИзменить правило размещения? "},
           {"click": "#1"}, {"message": "No", "text": "Выбранное правило размещения не позволяет установить "}])");
  ASSERT_TRUE(dialog.DoModalOk());
  // A clean driver shows that both messages came up where the steps expected them.
  EXPECT_FALSE(ui::TheDriver().Failed());
  EXPECT_FALSE(dialog.Fits());
  // Keeping the rule does not cut the number: the whole row is placed although it does not fit.
  EXPECT_EQ(Count(dt::SPECIFICATION_OBJ), dialog.Lamps().lamps.at(0).calc.placed);
}

TEST_F(GroupDlgTest, CancelLeavesNoLuminairesAndNoSpecifications) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  // Taken after the room is planned. The total covers objects of every type, so a leftover of a
  // kind that is not counted by itself would show too.
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  const std::size_t groups = host::inspect::Groups().size();
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  dialog.stylesFile = kGroupStyles;
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#8011"}, {"click": "#2"}])");
  EXPECT_FALSE(dialog.DoModalOk());
  EXPECT_EQ(Count(dt::SPECIFICATION_OBJ), 0);
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);
  EXPECT_EQ(host::inspect::Groups().size(), groups);
}

// Each type of the list places its own luminaires: its row keeps the symbol kind, size and point array
// of its placement, the drawing shows one type's group at a time, and OK makes catalogue objects of the
// current type's alone. Cancel leaves the drawing as it was.
TEST_F(GroupDlgTest, EachRowPlacesItsOwnLuminairesAndOnlyTheCurrentOnesStay) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  params_.bOneRow = 0;
  const char* root = std::getenv("DRAFTON_ROOT");
  const platform::Module catalogue(std::string(root ? root : DRAFTON_ROOT_BUILT) + "/libs/plandir/dtobject.dtw");
  ASSERT_TRUE(catalogue.IsOpen());
  // Left open at the end, because each pass adds its own closing step. A click on a row's cell
  // makes that row current and the calculation works on the current row, so row 2 is the current
  // one when the dialog closes.
  const std::string steps = R"([{"click": "#8010"}, {"drag": "#9021", "item": "ЛПО 01-2х36", "to": "#9020"},
      {"drag": "#9021", "item": "ГСП 17-250", "to": "#9020"}, {"click": "#1"},
      {"cell": "#8008", "row": 1, "col": 1}, {"click": "#8011"}, {"cell": "#8008", "row": 2, "col": 1},
      {"click": "#8011"}, )";
  for (const bool ok : {true, false}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    reinterpret_cast<dtobject::ClearLogFn>(catalogue.Symbol("DtObjectClearLog"))();
    // Counted again in each pass: the OK pass leaves its luminaires in the drawing, and the Cancel
    // pass must be measured against them.
    const int macros = Count(dt::MACRO_OBJ), specifications = Count(dt::SPECIFICATION_OBJ);
    const std::size_t objects = host::inspect::ActiveDocument()->objects.size();
    const std::size_t groups = host::inspect::Groups().size();
    CDlgGroup dialog(params_);
    dialog.tablesFile = kGroupTables;
    dialog.stylesFile = kGroupStyles;
    Steps(steps + (ok ? R"({"click": "#1"}])" : R"({"click": "#2"}])"));
    EXPECT_EQ(dialog.DoModalOk(), ok);
    EXPECT_FALSE(ui::TheDriver().Failed());
    const auto& lamps = dialog.Lamps().lamps;
    const auto& rows = dialog.Lamps().rowExtras;
    ASSERT_EQ(lamps.size(), 2u);
    ASSERT_EQ(rows.size(), 2u);
    // If both types had the same length, the size checks below would pass even with the rows mixed
    // up.
    ASSERT_NE(lamps[0].sizes[0], lamps[1].sizes[0]);
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_GT(lamps[i].calc.placed, 0) << "row " << i + 1;
      EXPECT_DOUBLE_EQ(rows[i].symbolWidth, lamps[i].sizes[0]) << "row " << i + 1;
      EXPECT_DOUBLE_EQ(rows[i].symbolHeight, lamps[i].sizes[1]) << "row " << i + 1;
      EXPECT_NE(rows[i].array, nullptr) << "row " << i + 1;
      // Nothing placed is left named by a row.
      EXPECT_EQ(rows[i].group, 0) << "row " << i + 1;
      EXPECT_TRUE(rows[i].symbols.empty()) << "row " << i + 1;
    }
    // Each row has an array of its own; a shared one would give the first type the points of the
    // second.
    EXPECT_NE(rows[0].array, rows[1].array);
    EXPECT_EQ(dialog.TempGroup(), 0);
    EXPECT_EQ(host::inspect::Groups().size(), groups);
    const auto* log = reinterpret_cast<dtobject::LogFn>(catalogue.Symbol("DtObjectLog"))();
    if (!ok) {
      EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), objects);
      EXPECT_EQ(Count(dt::SPECIFICATION_OBJ), specifications);
      // Calculating draws the luminaires, but catalogue objects are made only on OK, so a
      // cancelled run leaves the log empty.
      EXPECT_TRUE(log->objects.empty());
      continue;
    }
    // The second row was current: its luminaires are the drawing's, the first row's are gone.
    const int placed = lamps[1].calc.placed;
    EXPECT_EQ(Count(dt::MACRO_OBJ), macros + placed);
    EXPECT_EQ(Count(dt::SPECIFICATION_OBJ), specifications + placed);
    ASSERT_EQ(log->objects.size(), static_cast<std::size_t>(placed));
    std::vector<double> points;
    // The property is read as a double, and std::get throws if it holds another type.
    for (int i = 0; i < rows[1].array->Count(); ++i) points.push_back(std::get<double>(rows[1].array->Item(i)->Property(7)));
    for (const auto& [object, made] : log->objects) {
      EXPECT_EQ(made.name, LampSymbolName(lamps[1], false));
      EXPECT_EQ(made.points, points) << "the row's point array";
    }
  }
}

// However the dialog closes, no group, selection, preview symbol or scratch document is left: only the
// luminaires OK placed (with their specification rows) stay.
TEST_F(GroupDlgTest, EveryWayOfClosingLeavesOnlyTheLuminairesOkPlaced) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  struct Case {
    const char* name;
    std::string steps;
    bool ok, placesLuminaires;
    // Only the case that needs the message about the rule sets this; the others leave it 0, so
    // their luminaires fit and OK asks nothing.
    std::uint8_t oneRow = 0;
  };
  const std::string lamp = ChooseOne("ЛПО 01-2х36");
  // In the cases with a count still typed the dialog closes before a timer tick has applied the 3,
  // so closing has to deal with an edit that is still open.
  const Case cases[] = {
      {"Cancel untouched", R"([{"click": "#2"}])", false, false},
      {"OK untouched", R"([{"click": "#1"}])", true, false},
      {"OK uncalculated", "[" + lamp + R"(, {"click": "#1"}])", true, false},
      {"OK with a count still typed", "[" + lamp + R"(, {"click": "#8011"},
           {"cell": "#8008", "row": 1, "col": 3, "text": "3"}, {"click": "#1"}])", true, true},
      {"Cancel with a count still typed", "[" + lamp + R"(, {"click": "#8011"},
           {"cell": "#8008", "row": 1, "col": 3, "text": "3"}, {"click": "#2"}])", false, false},
      {"Cancel after keeping the dialog open", "[" + lamp + R"(, {"click": "#8011"}, {"click": "#1"},
           {"message": "Yes", "text": "Изменить правило размещения? "}, {"click": "#2"}])", false, false, 1},
      {"OK after deleting the shown type", "[" + lamp + R"(, {"click": "#8011"}, {"click": "#8009"}, {"click": "#1"}])",
       true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    params_.bOneRow = c.oneRow;
    // The cases share one drawing and those that end with OK add to it, so the numbers to compare
    // with are taken anew for each.
    const std::size_t objects = host::inspect::ActiveDocument()->objects.size();
    const std::size_t groups = host::inspect::Groups().size();
    const std::size_t documents = host::inspect::OpenDocuments().size();
    const int specifications = Count(dt::SPECIFICATION_OBJ), macros = Count(dt::MACRO_OBJ);
    CDlgGroup dialog(params_);
    dialog.tablesFile = kGroupTables;
    dialog.stylesFile = kGroupStyles;
    Steps(c.steps);
    EXPECT_EQ(dialog.DoModalOk(), c.ok);
    EXPECT_FALSE(ui::TheDriver().Failed());
    EXPECT_EQ(dialog.TempGroup(), 0);
    EXPECT_EQ(host::inspect::Groups().size(), groups);
    EXPECT_EQ(host::inspect::OpenDocuments().size(), documents);
    EXPECT_EQ(appbase::GetDocument2D()->GroupHasObjects(0), 0) << "the selection";
    // Read after the dialog has closed, since a typed count can still change the number placed.
    // The cases that place nothing can have no lamp row at all, so the list is not touched for
    // them.
    const int placed = c.placesLuminaires ? dialog.Lamps().lamps.at(0).calc.placed : 0;
    if (c.placesLuminaires) {
      EXPECT_GT(placed, 0);
    }
    EXPECT_EQ(Count(dt::SPECIFICATION_OBJ), specifications + placed);
    // The total can be compared only when nothing was placed, because a luminaire also brings
    // nested objects that are not counted here.
    if (!c.placesLuminaires) {
      EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), objects);
    }
    EXPECT_EQ(Count(dt::MACRO_OBJ), macros + placed);
  }
}

TEST_F(GroupDlgTest, ATypedCountIsAppliedOnTheFirstQuietTickAndZeroPlacesOne) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  dialog.stylesFile = kGroupStyles;
  // A typed count is not applied at once: the first tick still takes it as being typed, and a
  // second tick without a change applies it. One tick must therefore leave the calculated number
  // in place.
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#8011"},
            {"cell": "#8008", "row": 1, "col": 3, "text": "4"}, {"timer": "Timer115"}, {"click": "#2"}])");
  dialog.DoModal();
  // The calculation's own result has to differ from 4 for this check to tell the two apart.
  EXPECT_NE(dialog.Lamps().lamps.at(0).calc.required, 4) << "still typing at the first tick";

  // Each run is cancelled, so this dialog starts on a drawing without the luminaires of the one
  // before.
  CDlgGroup second(params_);
  second.tablesFile = kGroupTables;
  second.stylesFile = kGroupStyles;
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#8011"},
            {"cell": "#8008", "row": 1, "col": 3, "text": "4"}, {"timer": "Timer115", "ticks": 2}, {"click": "#2"}])");
  second.DoModal();
  EXPECT_EQ(second.Lamps().lamps.at(0).calc.required, 4);
  EXPECT_EQ(second.Lamps().lamps.at(0).calc.placed, 4);

  CDlgGroup third(params_);
  third.tablesFile = kGroupTables;
  third.stylesFile = kGroupStyles;
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#8011"},
            {"cell": "#8008", "row": 1, "col": 3, "text": "0"}, {"timer": "Timer115", "ticks": 2}, {"click": "#2"}])");
  third.DoModal();
  // A typed 0 is raised to 1, so a calculated type keeps at least one luminaire in the drawing.
  EXPECT_EQ(third.Lamps().lamps.at(0).calc.placed, 1);
}

TEST_F(GroupDlgTest, ATypeChosenAgainKeepsItsCountAndANewOneStartsUncounted) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#8011"}, {"click": "#8010"},
           {"drag": "#9021", "item": "ГСП 17-250", "to": "#9020"}, {"click": "#1"}, {"click": "#2"}])");
  dialog.DoModal();
  const auto& lamps = dialog.Lamps().lamps;
  ASSERT_EQ(lamps.size(), 2u);
  // The rows are told apart by name, so the test does not depend on their order after the second
  // visit to the catalogue.
  const auto& kept = lamps[0].name == "ЛПО 01-2х36" ? lamps[0] : lamps[1];
  const auto& added = lamps[0].name == "ЛПО 01-2х36" ? lamps[1] : lamps[0];
  EXPECT_GT(kept.calc.required, 0);
  EXPECT_GT(kept.calc.useFactor, 0);
  // The new type has not been calculated, so it starts at 0 and takes nothing over from the row
  // that was kept.
  EXPECT_EQ(added.calc.required, 0);
  EXPECT_EQ(added.calc.placed, added.calc.required);
}

TEST_F(GroupDlgTest, ArrangementRadiosWaitForACalculation) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  dialog.stylesFile = kGroupStyles;
  CDlgGroup empty(params_);
  empty.tablesFile = kGroupTables;
  // The first run chooses no luminaire type, so it shows the state of the delete button with an
  // empty list.
  Steps(R"([{"click": "#2"}])");
  empty.DoModal();
  EXPECT_FALSE(empty.GetDlgItem(CDlgGroup::kDeleteLamp)->Enabled()) << "no row to delete";
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#2"}])");
  dialog.DoModal();
  EXPECT_TRUE(dialog.GetDlgItem(CDlgGroup::kDeleteLamp)->Enabled()) << "a row to delete";
  // Choosing a type is enough for the calculation button, while the arrangement has nothing to
  // work on before a calculation.
  EXPECT_FALSE(dialog.GetDlgItem(CDlgGroup::kAlongRows)->Enabled());
  EXPECT_TRUE(dialog.GetDlgItem(CDlgGroup::kCalculate)->Enabled());
  // The buttons and grids speak the library's texts.
  ASSERT_NE(dialog.ToolTip(), nullptr);
  EXPECT_EQ(dialog.ToolTip()->ToolText(dialog.GetDlgItem(CDlgGroup::kAlongRows)), "Продольное в N рядов");
  EXPECT_EQ(dialog.ToolTip()->ToolText(dialog.GetDlgItem(CDlgGroup::kCalculate)), "Расчет светильника");
  // Row 0 of a grid holds its headings, so the data rows start at 1.
  EXPECT_EQ(dialog.Lamps().GetValue(0, 4), "Освещенность\nна РП расч., лк");
  EXPECT_EQ(dialog.Rooms().GetValue(0, 7), "Высота\nУС, м");
}

TEST_F(GroupDlgTest, DeletingTheLastTypeTakesItsGroupAwayAndFreesTheRooms) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  const std::size_t before = host::inspect::ActiveDocument()->objects.size();
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  Steps("[" + ChooseOne("ЛПО 01-2х36") + R"(, {"click": "#8011"}, {"click": "#8009"}, {"click": "#2"}])");
  dialog.DoModal();
  EXPECT_TRUE(dialog.Lamps().lamps.empty());
  EXPECT_EQ(dialog.TempGroup(), 0);
  // The room grid has to be usable again once no luminaires depend on the chosen room.
  EXPECT_TRUE(dialog.Rooms().Enabled());
  EXPECT_FALSE(dialog.GetDlgItem(CDlgGroup::kDeleteLamp)->Enabled());
  EXPECT_EQ(host::inspect::ActiveDocument()->objects.size(), before);
}

TEST_F(GroupDlgTest, TheHelpButtonsOpenTheirPages) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  // The log gathers calls across tests, and the count below expects just the three of this one.
  platform::ClearShellLog();
  CDlgGroup dialog(params_);
  dialog.tablesFile = kGroupTables;
  Steps(R"([{"click": "#8007"}, {"click": "#8018"}, {"click": "#8020"}, {"click": "#2"}])");
  dialog.DoModal();
  const auto& log = platform::ShellLog();
  ASSERT_EQ(log.size(), 3u);
  // In the order of the clicks, because the log is compared entry by entry. The backslashes belong
  // to the expected name, which is the library folder and the page joined as they are.
  const char* pages[] = {"HTML\\Dovozoze_Reflectance.html", "HTML\\Dovozoze_Illuminance.html",
                         "HTML\\Dovozoze_SafetyFactor.html"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(log[i].verb, "open");
    EXPECT_EQ(log[i].file, appbase::GetLibDir() + pages[i]);
  }
}

TEST_F(GroupDlgTest, WithoutItsLuminaireLibraryTheCommandAsksForTheSettingsUntilCancelled) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  // Names a catalogue file that is not there. The room is planned first, since the command also
  // ends with false when there are no rooms.
  App().settings.slots[0].current = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Нет такой.lfr";
  Steps(R"([{"message": "OK", "text": "Не подключена библиотека фрагментов для осветительных приборов"},
            {"click": "#2"}])");
  EXPECT_FALSE(RunGroupCommand());
  EXPECT_FALSE(ui::TheDriver().Failed());
  // Both steps must be used up: the first answers the message and the second cancels the dialog
  // that follows it.
  EXPECT_EQ(ui::TheDriver().Pending(), 0u) << "the settings dialog was shown and cancelled";
}

TEST_F(GroupDlgTest, WithoutRoomsTheCommandEndsWithItsMessage) {
  EXPECT_FALSE(HasVoreRooms());
  EXPECT_FALSE(RunGroupCommand());
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  // The answer follows the drawing at once: planning a room changes it without attaching to the
  // document again.
  EXPECT_TRUE(HasVoreRooms());
}

}  // namespace
}  // namespace dadezuvo

namespace dadezuvo {
namespace {

// Needs only an attached sheet: the grids are tested without the group dialog, so the
// application's settings stay untouched.
class RoomGridTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
  }
  // Counts the points owned directly by the object. Points nested deeper have another owner and
  // are left out.
  static int PointsOf(dt::reference object) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      n += o.owner.value() == object && o.type == dt::POINT_OBJ ? 1 : 0;
    }
    return n;
  }
};

TEST_F(RoomGridTest, DeletingARoomRowDeletesTheRoomOfThePlan) {
  const dt::reference room = testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  // A dialog whose single control is the grid, just enough for the grid class to attach to.
  ui::mfc::CDialog dialog({1, "", 400, 200, {{CLightRoomGrid::kControl, ui::mfc::Kind::Grid, ui::Rect(0, 0, 400, 200), "", 0}}});
  CGroupRoomGrid grid(&dialog);
  ASSERT_TRUE(grid.Init(&dialog, 8, {}));
  // CanDeleteRow is more than a question: when it agrees, it also deletes the room from the plan.
  // Row 0 is the heading and is refused, row 1 deletes the room, and a repeated call for row 1 is
  // refused because the room is gone.
  EXPECT_FALSE(grid.CanDeleteRow(0));
  EXPECT_TRUE(dt::ExistObj(room));
  EXPECT_TRUE(grid.CanDeleteRow(1));
  EXPECT_FALSE(dt::ExistObj(room));
  EXPECT_FALSE(grid.CanDeleteRow(1)) << "gone already";
}

// The chosen room is shown by one object: a point mark at its corner and its rectangle.
TEST_F(RoomGridTest, TheChosenRoomIsOutlinedWithAPointAtItsCorner) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  ui::mfc::CDialog dialog({1, "", 400, 200, {{CLightRoomGrid::kControl, ui::mfc::Kind::Grid, ui::Rect(0, 0, 400, 200), "", 0}}});
  CGroupRoomGrid grid(&dialog);
  ASSERT_TRUE(grid.Init(&dialog, 8, {}));
  // Rooms are counted from 0 here, unlike the grid's rows. A negative index below removes the
  // outline and resets its reference to 0.
  grid.ShowRoomOutline(0, true, false);
  ASSERT_NE(grid.outlineRef, 0);
  EXPECT_EQ(PointsOf(grid.outlineRef), 1);
  grid.ShowRoomOutline(-1, false, false);
  EXPECT_EQ(grid.outlineRef, 0);
}

TEST_F(RoomGridTest, AGridIsKeptForTheSameCountsAndReplacedForOthers) {
  testing::PlanRoom(0, 0, 10000, 6000, 1, "Зал", 3.0);
  ui::mfc::CDialog dialog({1, "", 400, 200, {{CLightRoomGrid::kControl, ui::mfc::Kind::Grid, ui::Rect(0, 0, 400, 200), "", 0}}});
  CPointRoomGrid grid(&dialog);
  ASSERT_TRUE(grid.Init(&dialog, 7, {}));
  ASSERT_EQ(grid.rooms.size(), 1u);
  EXPECT_EQ(grid.MakePointGrid(0, 11, 9, true, true, false), 0);
  // Copied, not bound by reference, because the entry is overwritten when the grid is replaced.
  const dt::reference first = grid.pointGridRefs.at(0);
  ASSERT_NE(first, 0);
  // 11 points along the length times 9 across gives 99.
  EXPECT_EQ(PointsOf(first), 99);
  CPointGridParam stored;
  // The counts and the size are stored with the macro object, so they can be read back from the
  // drawing by its reference alone.
  ASSERT_TRUE(stored.ReadFromMacroDoc(first));
  EXPECT_EQ(stored.countAlongLength, 11);
  EXPECT_NEAR(stored.length, 10000, 1e-6);
  // The same counts keep the object already drawn, so its reference stays valid.
  grid.MakePointGrid(0, 11, 9, true, true, false);
  EXPECT_EQ(grid.pointGridRefs.at(0), first);
  // One count differs, so a new object with 11 * 8 = 88 points takes the place of the old one,
  // which is deleted. A reference kept from before is dead then and has to be read again from
  // pointGridRefs.
  grid.MakePointGrid(0, 11, 8, true, true, false);
  EXPECT_NE(grid.pointGridRefs.at(0), first);
  EXPECT_FALSE(dt::ExistObj(first));
  EXPECT_EQ(PointsOf(grid.pointGridRefs.at(0)), 88);
  // In the point dialog the height is edited alone.
  grid.OnHeightEdited(1, 3.3);
  EXPECT_DOUBLE_EQ(grid.rooms[0].height, 3300);
}

}  // namespace
}  // namespace dadezuvo
