/*
 * Checks the cable window on groups that the board composition window has formed, so most of the
 * setup runs that other window first. The fixture places a board, a box and three luminaires,
 * connects them and stores the board; the cable window then finds the group through the board's
 * attributes. Driver steps supply both the control clicks and the cursor points a route needs.
 * Results are read from the window's rows, the links on the objects, the cable groups on the sheet
 * and the records stored on the board.
 */
#include "dadezuvo/forms/grouplines/set_cable_dlg.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

#include "dadezuvo/forms/boards/connection_grid.h"
#include "dadezuvo/forms/boards/set_board_dlg.h"
#include "dadezuvo/cables/cable_tables.h"
#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "dadezuvo/grouplines/cable_groups.h"
#include "dadezuvo/grouplines/group_state.h"
#include "dadezuvo/grouplines/link_attrs.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/records/attr_handles.h"
#include "dadezuvo/settings/cfg_dovozoze.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

// A plan whose board composition formed one group of a box and three luminaires; the objects carry
// their object records as the catalogue would make them.
class SetCableDlgTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    ASSERT_TRUE(appbase::AttachActiveDocument());
    App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
    App().settings.breakerDatabase =
        std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Выключатели автоматические/выключатели автоматические.qvb";
    App().settings.singlePhase = 1;
  }
  // The command's attribute handles go first, while the host bindings that the base TearDown
  // releases are still there.
  void TearDown() override {
    AttrHandles().FreeCommandObjects();
    DadezuvoHostTest::TearDown();
  }
  // The segment is a diagonal centred on (x, 0), so a cursor pick at exactly that point hits the
  // object. The object record is written as well as the value list, because the route works with
  // numbered objects on the sheet.
  dt::reference Placed(double x, std::vector<std::string> values, double number, double kind) {
    dt::Macro(0);
    dt::LineSeg(x - 50, -50, x + 50, 50, 1);
    const dt::reference object = dt::EndObj();
    values_[object] = std::move(values);
    WriteObjectRecord(object, {number, kind, 1, 1, 1, 0});
    return object;
  }
  static std::vector<std::string> Values(const std::string& cls, const std::string& name) {
    std::vector<std::string> v(40, "");
    v[kConnTypeField] = name;
    v[kConnNameField] = name;
    v[kConnClassField] = "ЭО#" + cls + "#001";
    v[kConnPhasesField] = "1";
    v[kConnLoadGroupField] = "Освещение рабочее";
    v[kConnPowerField] = cls == "003" ? "0.1" : "";
    v[kConnCosField] = cls == "003" ? "1" : "";
    // Board fields are filled last and only for class \"004\", so where a board field shares a
    // slot with a connection field the board's value wins.
    if (cls == "004") {
      v[boardfield::kName] = "ЩО-1";
      v[boardfield::kModules] = "12";
      v[boardfield::kFirstType] = "ВА47-29 1P";
      v[boardfield::kFirstCount] = "1";
      v[boardfield::kFirstTrip] = "16";
      v[boardfield::kSecondCount] = "0";
      v[boardfield::kKind] = "ЩО";
    }
    return v;
  }
  // The returned reader refers to the fixture's map, so it must not be used after the fixture is
  // gone.
  BoardValuesReader Reader() {
    return [this](dt::reference object, std::vector<std::string>& values) {
      const auto it = values_.find(object);
      if (it == values_.end()) return false;
      values = it->second;
      return true;
    };
  }
  // Places the board at x = 0, the box at 1000 and the lamps at 2000, 3000 and 4000, numbered 1 to
  // 5 in that order. Lamps are appended, so a second call in the same test would add three more.
  void MakeGroup() {
    board = Placed(0, Values("004", "Щит"), 1, 4.0);
    box = Placed(1000, Values("002", "Коробка"), 2, 2.001);
    for (int i = 0; i < 3; ++i) lamps.push_back(Placed(2000 + 1000.0 * i, Values("003", "ЛПО"), 3 + i, 3.001));
    CDlgSetBoard boards(Menus());
    boards.Groups().read = Reader();
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"click": "#1"}])"));
    ASSERT_TRUE(boards.DoModalOk());
    CConnectionGrid& picker = boards.Connections();
    picker.ask = [](const std::string&) { return true; };
    picker.AddObject(box);
    for (const dt::reference lamp : lamps) picker.AddObject(lamp);
    // OK was pressed before anything was connected, so the group has to be stored again here;
    // without this the board would not carry the picked objects.
    boards.Groups().Store();
  }
  static std::string Menus() { return std::string(DADEZUVO_DATA) + "/../../../host/data/sys/dtobject.pmn"; }
  std::map<dt::reference, std::vector<std::string>> values_;
  dt::reference board = 0, box = 0;
  std::vector<dt::reference> lamps;
};

TEST_F(SetCableDlgTest, TheRouteIsBuiltAndItsCableCalculatedFromTheWindow) {
  MakeGroup();
  // The group's stored cable: a three-core cable of the shipped library.
  CStoredCableRow stored;
  stored.group = 1;
  stored.library = std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Кабели.lfr";
  stored.mark = "ВВГ 3х1,5";
  stored.mainCores = 3;
  stored.current = 19;
  // Written before the window is created, so that the window finds the group's cable when it
  // opens. No length is given: the test expects the window to supply it.
  ASSERT_TRUE(WriteGroupCableRows(board, 1, {stored}));
  CDlgSetCable dialog(Menus());
  dialog.Groups().read = Reader();
  // The five picks follow the positions from MakeGroup: board, box, then the lamps. The cancelled
  // sixth request ends the picking and returns control to the window for the remaining clicks.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"check": "#9071"},
    {"request": "cursor", "value": {"pick": [0, 0]}},
    {"request": "cursor", "value": {"pick": [1000, 0]}},
    {"request": "cursor", "value": {"pick": [2000, 0]}},
    {"request": "cursor", "value": {"pick": [3000, 0]}},
    {"request": "cursor", "value": {"pick": [4000, 0]}},
    {"request": "cursor", "cancel": true},
    {"click": "#9082"},
    {"click": "#1"}])"));
  ASSERT_TRUE(dialog.DoModalOk());
  // The start links on the lamps show that the route really reached the objects, not just that the
  // window closed with OK.
  for (const dt::reference lamp : lamps) EXPECT_TRUE(HasAttr(lamp, attrtype::kStartLinks));
  ASSERT_EQ(dialog.Cables().rows.size(), 1u);
  EXPECT_FALSE(dialog.Cables().rows[0][cablecol::kLength].empty());
  const auto groups = FindCableGroups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].mark, "ВВГ 3х1,5");
  // The length went back to the board with the row.
  const auto rows = ReadStoredCableRows(board);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_GT(rows[0].length, 0);
}

TEST_F(SetCableDlgTest, ALevelTypedIsTakenAndCancelRestoresTheSettings) {
  MakeGroup();
  CCfgDovozoze& settings = App().settings;
  // Saves 1 as the stored value that Cancel has to bring back.
  settings.cable.nMarkingCommur = 1;
  settings.WriteCableSettings(settings.cable);
  {
    // The inner scope destroys the first window before the second one is opened on the same board.
    CDlgSetCable dialog(Menus());
    dialog.Groups().read = Reader();
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"type": "#9118", "text": "1.5"}, {"click": "#1"}])"));
    ASSERT_TRUE(dialog.DoModalOk());
    ASSERT_FALSE(dialog.Records().empty());
    // The level is typed in metres and kept in millimetres: 1.5 becomes 1500, both in the window's
    // record and on the board.
    EXPECT_EQ(dialog.Records()[0].level, 1500);
  }
  EXPECT_EQ(GroupLineRecordOf(board, 1).level, 1500);
  CDlgSetCable dialog(Menus());
  dialog.Groups().read = Reader();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"check": "#9040", "value": false}, {"close": true}])"));
  EXPECT_FALSE(dialog.DoModalOk());
  // The 7 spoils the copy in memory, so that the 1 checked below can only come from the stored
  // settings.
  settings.cable.nMarkingCommur = 7;
  settings.ReadCableSettings(settings.cable);
  EXPECT_EQ(settings.cable.nMarkingCommur, 1);
}

// MakeGroup is not called, so the sheet is empty. Controls that act on a group or its cable are
// disabled and the level field is blank, yet OK still closes the window.
TEST_F(SetCableDlgTest, WithoutGroupsOnlyTheListsSpecificationParametersAndExitAreUsable) {
  CDlgSetCable dialog(Menus());
  dialog.Groups().read = Reader();
  ui::TheDriver().Load(nlohmann::json::parse(R"([{"click": "#1"}])"));
  ASSERT_TRUE(dialog.DoModalOk());
  for (const int id : {CDlgSetCable::kLevel, CDlgSetCable::kAdditional, CDlgSetCable::kBundle, CDlgSetCable::kLaying,
                       CDlgSetCable::kRoute, CDlgSetCable::kCalculate, CDlgSetCable::kAddCable,
                       CDlgSetCable::kDeleteCable, CDlgSetCable::kSaveSelection, CDlgSetCable::kMarking})
    EXPECT_FALSE(dialog.GetDlgItem(id)->Enabled()) << id;
  for (const int id : {CDlgSetCable::kSpecification, CDlgSetCable::kParameters, CDlgSetCable::kKinds})
    EXPECT_TRUE(dialog.GetDlgItem(id)->Enabled()) << id;
  EXPECT_EQ(dialog.GetDlgItemText(CDlgSetCable::kLevel), "");
}

}  // namespace
}  // namespace dadezuvo
