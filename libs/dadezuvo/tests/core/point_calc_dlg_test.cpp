/*
 * Checks the point calculation from the luminaires in a drawing to the documents and drawing
 * objects it leaves behind. The tests draw a room and its luminaires, load the user's steps into
 * the UI driver, run the dialog and then inspect its results, the result files and the active
 * document. Luminaires are placed through the group dialog or made directly as catalogue macros.
 * Heights are metres in the catalogue objects and in the grid but millimetres in the luminaire
 * records, and several tests follow that conversion.
 */
#include "dadezuvo/forms/pointcalc/calc_pnt_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "appbase/binding/dtobject_lib.h"
#include "dtobject/dtobject.h"
#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/forms/group/group_dlg.h"
#include "host/inspect.h"
#include "appbase/host/macro_param.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "plan_fixture.h"
#include "platform/module.h"
#include "dadezuvo/pointcalc/lamp_exclusion.h"
#include "dadezuvo/pointcalc/result_drawing.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

namespace fs = std::filesystem;

const std::string kPointTables = std::string(DADEZUVO_DATA) + "/Sys/Dadezuvo.prm";
const std::string kPointStyles = std::string(DADEZUVO_DATA) + "/Dadezuvo.lyt";
const std::string kPointCatalogue = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Светильники.lfr";

// A catalogue luminaire as the catalogue library keeps it: a macro with its outline, the record's 70
// column texts and its mounting height in metres.
dt::reference CatalogueLamp(double cx, double cy, const std::string& typeId, double heightM,
                            const std::array<const char*, 3>& efficiencies = {"0,7", "", ""}) {
  dt::Macro(0);
  // The segment is the diagonal of a 1200 by 200 box around the given point, so the centre of the
  // macro's extent is exactly (cx, cy), which the room test depends on.
  dt::LineSeg(cx - 600, cy - 100, cx + 600, cy + 100, 1);
  const dt::reference lamp = dt::EndObj();
  std::vector<std::string> columns(kLampColumns);
  columns[lampcol::kName] = "ЛПО 01-2х36";
  columns[lampcol::kTypeId] = typeId;
  columns[lampcol::kLampFlux] = "3200";
  columns[lampcol::kLampCount] = "2";
  // Efficiencies are texts with a decimal comma; an empty text means the luminaire lacks that
  // variant.
  for (int v = 0; v < 3; ++v) columns[static_cast<std::size_t>(lampcol::kEff0 + v)] = efficiencies[static_cast<std::size_t>(v)];
  columns[lampcol::kCurveType] = "Д";
  // Gives 200, 175, 150 and so on down to 50, so a value read from the wrong column shows up.
  for (int k = 0; k < 7; ++k) columns[static_cast<std::size_t>(lampcol::kTransverse + k)] = std::to_string(200 - 25 * k);
  appbase::SetDtobjectObject(lamp, "Светильники.lfr|ЭО|ЛПО", "Светильники.lfr", 1, 10, 1200, 200, 100, heightM, "", "",
                             "", 0, 0, &columns);
  return lamp;
}

// Gives each test a saved drawing, the loaded catalogue library and known calculation settings,
// and puts the changed application settings back afterwards.
class PointCalcTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    // The host holds the catalogue library, as it does when its catalogues are installed.
    const char* root = std::getenv("DRAFTON_ROOT");
    // DRAFTON_ROOT may be unset, and then the root fixed at build time is used. The module has to
    // be open before a catalogue luminaire is made or its log is read.
    dtobject_ = platform::Module(std::string(root ? root : DRAFTON_ROOT_BUILT) + "/libs/plandir/dtobject.dtw");
    ASSERT_TRUE(dtobject_.IsOpen());
    // The sheet has to exist before the active document is attached, and the document has to be
    // attached before it can be saved.
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    // The results go beside the drawing, inside the test's folder.
    ASSERT_TRUE(appbase::GetDocument2D()->SaveAs((folder_ / "plan.hdw").string()));
    savedSlot_ = App().settings.slots[0];
    savedParams_ = App().settings.paramCalc;
    savedOptions_ = App().settings.calcOptions;
    savedLat_ = App().settings.latPath;
    App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
    App().settings.slots[0].libraries = {kPointCatalogue};
    App().settings.slots[0].current = kPointCatalogue;
    App().settings.slots[0].dataSection = "DATA_1";
    // Built from the defaults and not from the current settings, so stored user values cannot
    // change the results.
    CParamCalc params;
    params.nCountX = 11;
    params.nCountY = 9;
    params.nCountZ = 7;
    params.bShowPnt = 1;
    params.bGrid = 1;
    params.nScale1 = 1;
    params.nScale2 = 10;
    params.nScale3 = 1000;
    params.nCountRow = 5;
    App().settings.paramCalc = params;
    App().settings.calcOptions = {};
  }
  void TearDown() override {
    App().settings.slots[0] = savedSlot_;
    App().settings.paramCalc = savedParams_;
    App().settings.calcOptions = savedOptions_;
    App().settings.latPath = savedLat_;
    DadezuvoHostTest::TearDown();
  }
  static void Steps(const std::string& json) { ui::TheDriver().Load(nlohmann::json::parse(json)); }
  // Places luminaires in the first room through the group dialog.
  static void PlaceGroup() {
    CGroupParams params;
    params.dKO1 = "0.7";
    params.dKO2 = "0.5";
    params.dKO3 = "0.3";
    params.dZ = "1.1";
    params.dKz = "1.5";
    params.dE = "300";
    params.bOneRow = 0;
    params.nAx = params.nBy = 500;
    params.nCrow = 1500;
    CDlgGroup group(params);
    group.tablesFile = kPointTables;
    group.stylesFile = kPointStyles;
    // #8010 opens the luminaire choice dialog, whose lists take the drag and whose OK is the first
    // #1. The last #1 is the OK of the group dialog itself.
    Steps(R"([{"click": "#8010"}, {"drag": "#9021", "item": "ЛПО 01-2х36", "to": "#9020"}, {"click": "#1"},
              {"click": "#8011"}, {"click": "#1"}])");
    // ASSERT_TRUE leaves the function with a plain return, so this helper has to return void.
    ASSERT_TRUE(group.DoModalOk());
  }
  static int CountOwnMacros(int kind) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      if (o.type != dt::MACRO_OBJ) continue;
      std::string library, name;
      // The call on the left of && fills in library, so it has to come before the search in that
      // text. The kind alone is not enough; the macro also has to come from Dadezuvo.dtw.
      n += appbase::ReadMacroParamsDoc(o.ref.value(), library, name, true) == kind &&
                   library.find("Dadezuvo.dtw") != std::string::npos
               ? 1
               : 0;
    }
    return n;
  }
  static int CountTexts(const std::string& text) {
    int n = 0;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      const auto* t = std::get_if<host::TextData>(&o.data);
      // Compares the first item of the first line only. get_if gives null for objects that are not
      // texts, and both lists are tested for being empty before they are indexed.
      n += t && !t->lines.empty() && !t->lines[0].items.empty() && t->lines[0].items[0].text == text ? 1 : 0;
    }
    return n;
  }

  // Kept open as a member because the last part of the luminaire grid test fetches the module's
  // log function through it.
  platform::Module dtobject_;
  LibrarySlot savedSlot_;
  CParamCalc savedParams_;
  CCalcOptions savedOptions_;
  std::string savedLat_;
};

TEST_F(PointCalcTest, ACatalogueLuminaireIsReadWithItsHeightInMillimetres) {
  const dt::reference lamp = CatalogueLamp(1000, 1000, "ЭО#003#001", 2.8);
  // Type id part 004 is not a luminaire, and the macro made below carries no catalogue data at
  // all; both have to be refused.
  const dt::reference cable = CatalogueLamp(2000, 1000, "ЭО#004#001", 2.8);
  dt::Macro(0);
  dt::LineSeg(0, 0, 1, 1, 1);
  const dt::reference unknown = dt::EndObj();
  const auto& document = appbase::GetDocument2D();
  CLampTypeData read;
  ASSERT_TRUE(ReadLampFromObject(document, lamp, read));
  EXPECT_DOUBLE_EQ(read.mountingHeight, 2800);
  EXPECT_EQ(read.name, "ЛПО 01-2х36");
  // The flux is that of the whole luminaire: 2 lamps of 3200 give 6400.
  EXPECT_EQ(read.Flux(), 6400);
  EXPECT_EQ(read.curveType, "Д");
  EXPECT_EQ(read.transverse[1], 175);
  EXPECT_EQ(read.library, "Светильники.lfr");
  // Refused objects leave the record as it was, its height in millimetres.
  CLampTypeData kept;
  kept.mountingHeight = 2500;
  for (const dt::reference object : {cable, unknown}) {
    EXPECT_FALSE(ReadLampFromObject(document, object, kept)) << object;
    EXPECT_DOUBLE_EQ(kept.mountingHeight, 2500);
  }
}

TEST_F(PointCalcTest, TheRoomListsTheLuminairesWhoseCentreLiesInIt) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  const dt::reference inside = CatalogueLamp(1500, 1000, "ЭО#003#001", 2.8);
  const dt::reference excluded = CatalogueLamp(4500, 3000, "ЭО#003#001", 2.8);
  // Its outline starts at x = 5401 and overlaps the room, which ends at 6000, yet it is not listed
  // because the centre decides.
  CatalogueLamp(6001, 2000, "ЭО#003#001", 2.8);  // its centre 1 mm outside
  // The mark has to be in the drawing before InitPoint, which reads it because readExclusion is
  // set.
  MarkExcludedLamps({{"0", 0, 0, 0, nullptr, excluded}}, App().settings.latPath);
  // A bare dialog with one grid control is enough for the room grid to attach to.
  ui::mfc::CDialog dialog({1, "", 400, 200, {{CLightRoomGrid::kControl, ui::mfc::Kind::Grid, ui::Rect(0, 0, 400, 200), "", 0}}});
  CPointRoomGrid grid(&dialog);
  grid.readExclusion = true;
  ASSERT_EQ(grid.InitPoint(&dialog, {}), 1);
  EXPECT_EQ(grid.rooms[0].marked, 1);
  const CLampGroupList& lamps = *grid.Lamps(0);
  ASSERT_EQ(lamps.size(), 2u);
  EXPECT_EQ(lamps[0].objectRef, inside);
  // Positions are measured along the room's sides; this room starts at the origin, so they equal
  // the drawing coordinates.
  EXPECT_NEAR(lamps[0].alongLength, 1500, 1e-6);
  EXPECT_NEAR(lamps[0].alongWidth, 1000, 1e-6);
  EXPECT_DOUBLE_EQ(lamps[0].lamp.mountingHeight, 2800);
  EXPECT_EQ(lamps[0].markText, "1");
  EXPECT_EQ(lamps[1].objectRef, excluded);
  // An excluded luminaire stays in the list and differs by its mark, "0" instead of "1".
  EXPECT_EQ(lamps[1].markText, "0");
}

TEST_F(PointCalcTest, OkCalculatesTheRoomAndMakesItsDocuments) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  PlaceGroup();
  CDlgCalcPnt dialog;
  dialog.tablesFile = kPointTables;
  dialog.stylesFile = kPointStyles;
  // The message step answers the box that appears after OK; the dialog could not finish without
  // it.
  Steps(R"([{"click": "#1"}, {"message": "OK"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  const PointMethodResult& result = dialog.LastResult();
  ASSERT_EQ(result.code, kPointOk);
  EXPECT_GT(result.surfaces[surface::kWork].eMin, 0);
  // Only the working surface: the others keep −1 and make nothing.
  for (int s = 1; s < surface::kCount; ++s) EXPECT_EQ(result.surfaces[static_cast<std::size_t>(s)].eMin, -1) << s;
  // The folder takes the drawing's name, plan, and the ending .01 stands for the first run; the
  // next test finds .02 after the second.
  const fs::path results = folder_ / "plan" / "Офис_1.01";
  EXPECT_EQ(dialog.parts, std::vector<std::string>{(results / "Dovozoze_Work_Surface.hpt").string()});
  EXPECT_EQ(dialog.drawings, std::vector<std::string>{(results / "Dovozoze_Work_Surface.hdw").string()});
  EXPECT_EQ(dialog.specifications, std::vector<std::string>{(results / "Dovozoze_Work_Surface.hsp").string()});
  for (const auto& file : {dialog.parts[0], dialog.drawings[0], dialog.specifications[0]})
    EXPECT_TRUE(fs::exists(file)) << file;
  // The drawing itself receives one macro of each kind besides the files.
  EXPECT_EQ(CountOwnMacros(kIsoluxObject), 1);
  EXPECT_EQ(CountOwnMacros(kPointGridObject), 1);
  EXPECT_EQ(CountTexts("300 лк"), 1);
}

TEST_F(PointCalcTest, CalculatingTheRoomAgainReplacesWhatTheFirstRunLeft) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  PlaceGroup();
  for (int run = 0; run < 2; ++run) {
    // A new dialog for each run, so the second run can learn of the first only from the drawing,
    // the files and the settings.
    CDlgCalcPnt dialog;
    dialog.tablesFile = kPointTables;
    dialog.stylesFile = kPointStyles;
    Steps(R"([{"click": "#1"}, {"message": "OK"}])");
    ASSERT_TRUE(dialog.DoModalOk()) << run;
  }
  // Files of the second run go into a folder of their own, whereas the objects in the drawing are
  // replaced, so the counts below stay at one.
  EXPECT_TRUE(fs::exists(folder_ / "plan" / "Офис_1.02" / "Dovozoze_Work_Surface.hdw"));
  EXPECT_EQ(CountOwnMacros(kIsoluxObject), 1);
  EXPECT_EQ(CountOwnMacros(kPointGridObject), 1);
  EXPECT_EQ(CountTexts("300 лк"), 1);
}

TEST_F(PointCalcTest, TheLuminaireGridEditsTheEntriesAndOkPlacesEditedOnesAgain) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  // The first luminaire has just its second efficiency and the other has two, so one row offers no
  // choice and the other does.
  const dt::reference second = CatalogueLamp(1500, 1000, "ЭО#003#001", 2.8, {"", "0,55", ""});
  const dt::reference both = CatalogueLamp(4500, 3000, "ЭО#003#001", 2.8, {"0,7", "0,6", ""});
  CDlgCalcPnt dialog;
  dialog.tablesFile = kPointTables;
  dialog.stylesFile = kPointStyles;
  // Row 0 is the header, so row 1 is the first luminaire. The steps switch its mark off, set the
  // second one's height to 2.5 metres and choose its second efficiency by picture, and then press
  // OK.
  Steps(R"js([{"cell": "#8008", "row": 1, "col": 1}, {"cell": "#8008", "row": 2, "col": 6, "text": "2.5"},
            {"choose": "#8008", "row": 2, "col": 5, "item": "#BMP(\"IDB_KPD2\")"},
            {"click": "#1"}, {"message": "OK"}])js");
  ASSERT_TRUE(dialog.DoModalOk());
  const appbase::CGridWndBase& grid = dialog.LampGrid();
  // Only the second efficiency: its picture alone, nothing to choose, and its value.
  EXPECT_EQ(grid.Choices(1, pointlampcol::kVariant), std::vector<std::string>{"#BMP(\"IDB_KPD2\")"});
  EXPECT_FALSE(grid.IsCellEditable(1, pointlampcol::kVariant));
  // The cell shows percent: "0,55" in the catalogue column becomes 55.
  EXPECT_EQ(grid.GetValue(1, pointlampcol::kEfficiency), "55");
  EXPECT_EQ(grid.GetValue(2, pointlampcol::kEfficiency), "60");
  EXPECT_EQ(grid.GetValue(2, pointlampcol::kHeight), "2.500");
  const CLampGroupList& lamps = *dialog.Rooms().Lamps(0);
  ASSERT_EQ(lamps.size(), 2u);
  EXPECT_EQ(lamps[0].markText, "0");
  // Variants count from 0, so 1 is the second efficiency, taken here without a user's choice
  // because it is the only one.
  EXPECT_EQ(lamps[0].effVariant, 1);
  // OK writes the mark to the drawing object itself, not just to the entry in the list.
  EXPECT_TRUE(IsLampMarkedExcluded(second));
  EXPECT_FALSE(IsLampMarkedExcluded(both));
  // The 2.5 typed in metres is held as 2500 millimetres, and the edit sets the changed flag.
  EXPECT_DOUBLE_EQ(lamps[1].lamp.mountingHeight, 2500);
  EXPECT_TRUE(lamps[1].changed);
  // The log has to come from the same loaded module that placed the objects, so the function is
  // looked up in dtobject_ and called at once.
  const auto log = reinterpret_cast<dtobject::LogFn>(dtobject_.Symbol("DtObjectLog"))();
  EXPECT_EQ(log->objects.at(both).placement[3], 2.5) << "placed again with its height in metres";
  // Excluding a luminaire is no reason to place it again, so its logged height stays 0.
  EXPECT_EQ(log->objects.at(second).placement[3], 0) << "left as it was";
}

TEST_F(PointCalcTest, ARoomWithoutLuminairesEndsWithItsMessage) {
  testing::PlanRoom(0, 0, 6000, 4000, 1, "Офис", 3.0);
  CDlgCalcPnt dialog;
  dialog.tablesFile = kPointTables;
  // The step also gives the expected text of the message.
  Steps(R"([{"click": "#1"}, {"message": "OK", "text": "Нет светильников для расчета освещенности в точке"}])");
  dialog.DoModal();
  // One row means the header alone. With nothing calculated, no drawing is listed and not even the
  // results folder is made.
  EXPECT_EQ(dialog.LampGrid().RowCountWithHeader(), 1u);
  EXPECT_TRUE(dialog.drawings.empty());
  EXPECT_FALSE(fs::exists(folder_ / "plan"));
}

TEST(LevelLabelsTest, ALabelKeepsClearOfOthersAndOfItsOwnLevel) {
  // The checks below use a distance of 8 to any label and a spacing of 30 within one level. Value
  // 100 at x = 31 is 31 from its own level and 19 from the other label, so it fits; value 200 at x
  // = 79 is 29 from its own level at 50 and does not.
  const std::vector<LevelLabel> labels = {{100, 0, 0}, {200, 50, 0}};
  const struct {
    double value, x, y;
    bool fits;
  } cases[] = {
      {300, 5, 0, false},    // within the distance of any label
      {300, 20, 0, true},    // another level, far enough
      {100, 20, 0, false},   // its own level within the spacing
      {100, 31, 0, true},    // its own level beyond the spacing
      {200, 79, 0, false},   // the other label's level
  };
  for (const auto& c : cases)
    EXPECT_EQ(LabelFits(labels, c.value, c.x, c.y, 8, 30), c.fits) << c.value << " at " << c.x;
}

}  // namespace
}  // namespace dadezuvo
