/*
 * Checks the board composition window from the objects on a sheet to the attributes it stores on a
 * board. Boards and consumers are plain drawn objects whose value lists live in the fixture, and a
 * reader callback hands those lists to the window. Driver steps act on the window while it is
 * modal. The connection grid is then called directly after closing, because its picks need an
 * object reference and the answers to its questions. Results are read back from the window, from
 * the stored board lines and from the object group that ties consumers to a line.
 */
#include "dadezuvo/forms/boards/set_board_dlg.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>

#include "dadezuvo/forms/boards/board_groups_grid.h"
#include "dadezuvo/forms/boards/connection_grid.h"
#include "dadezuvo_host_test.h"
#include "dadezuvo/app/dovozoze_app.h"
#include "appbase/host/lib_attr.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "dadezuvo/records/attr_handles.h"
#include "ui/driver.h"

namespace dadezuvo {
namespace {

// The two counts decide how many lines the board has before a group is added: 2 and 4 give six.
// Slots not assigned here stay empty strings, and the list is long enough for the board fields
// written below.
std::vector<std::string> DlgBoard(const std::string& name, int first, int second) {
  std::vector<std::string> v(40, "");
  v[boardfield::kName] = name;
  v[boardfield::kClass] = "ЭО#004#001";
  v[boardfield::kModules] = "12";
  v[boardfield::kFirstType] = "ВА47-29 1P";
  v[boardfield::kFirstCount] = std::to_string(first);
  v[boardfield::kFirstTrip] = "16";
  v[boardfield::kSecondCount] = std::to_string(second);
  v[boardfield::kKind] = "ЩО";
  return v;
}

// Stands in for the catalogue: an object drawn by Placed has its values filed under its reference,
// and the reader installed by Open looks them up there.
class SetBoardDlgTest : public testing::DadezuvoHostTest {
 protected:
  void SetUp() override {
    DadezuvoHostTest::SetUp();
    NewSheet();
    // Attached after the new sheet exists, so that the attribute calls work on that sheet.
    ASSERT_TRUE(appbase::AttachActiveDocument());
    App().settings.latPath = std::string(DADEZUVO_DATA) + "/Sys/dovozoze.lat";
    App().settings.breakerDatabase =
        std::string(DADEZUVO_DATA) + "/Catalog/ЭО/Выключатели автоматические/выключатели автоматические.qvb";
    // Settings outlive a single test, so the phase mode is set each time. The picker tests rely on
    // it: with a single-phase line, an object with \"3\" in its phases field is refused.
    App().settings.singlePhase = 1;
    // The consumers here carry their power in kW: no lamp type whose power is read in watts, whatever
    // settings an earlier test of the program read.
    App().settings.typeIdLamp.clear();
  }
  void TearDown() override {
    // Freed before the base TearDown, which lets the host bindings go.
    AttrHandles().FreeCommandObjects();
    DadezuvoHostTest::TearDown();
  }
  // The line segment only gives the object some geometry. What the window learns about it comes
  // from the values filed here, and an empty list still counts as a found entry.
  dt::reference Placed(double x, std::vector<std::string> values) {
    dt::Macro(0);
    dt::LineSeg(x, 0, x + 10, 0, 1);
    const dt::reference object = dt::EndObj();
    values_[object] = std::move(values);
    return object;
  }
  // Installs the reader and loads the steps, but does not open the window; the test calls
  // DoModalOk itself. The reader captures the fixture, so it sees objects placed later too, and
  // returns false for a reference that was never filed.
  void Open(CDlgSetBoard& dialog, const char* steps) {
    dialog.Groups().read = [this](dt::reference object, std::vector<std::string>& values) {
      const auto it = values_.find(object);
      if (it == values_.end()) return false;
      values = it->second;
      return true;
    };
    ui::TheDriver().Load(nlohmann::json::parse(steps));
  }
  // Returns -1 when the board has no lines attribute at all, which keeps a board never stored
  // apart from one stored with no rows.
  static int StoredRows(dt::reference board) {
    appbase::CLibAttr attr;
    const int found = attr.Find(board, boardattr::kLines, 0, 0, 0);
    return found == 0 ? -1 : attr.GetRowCount(found);
  }
  static std::string Menus() { return std::string(DADEZUVO_DATA) + "/../../../host/data/sys/dtobject.pmn"; }
  std::map<dt::reference, std::vector<std::string>> values_;
};

TEST_F(SetBoardDlgTest, WithoutBoardsNothingCanBeAddedAndOkStoresNothing) {
  CDlgSetBoard dialog(Menus());
  Open(dialog, R"([{"click": "#1"}])");
  EXPECT_TRUE(dialog.DoModalOk());
  EXPECT_FALSE(dialog.GetDlgItem(CDlgSetBoard::kAddGroup)->Enabled());
  EXPECT_FALSE(dialog.GetDlgItem(CDlgSetBoard::kPick)->Enabled());
  EXPECT_TRUE(dialog.Groups().Boards().empty());
}

// The counts 2 and 4 give six lines and the added group makes seven, which leaves 12 - 7 = 5
// modules free. The checked cell in grid row 1 belongs to lines[0], since the grid counts from 1
// and the vector from 0.
TEST_F(SetBoardDlgTest, AnAddedGroupWithItsBreakerIsStoredOnOk) {
  const dt::reference board = Placed(0, DlgBoard("ЩО-1", 2, 4));
  CDlgSetBoard dialog(Menus());
  Open(dialog, R"([{"click": "#8006"}, {"check": "#9058", "row": 1, "col": 3}, {"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  EXPECT_EQ(dialog.GetDlgItemText(CDlgSetBoard::kModules), "12");
  EXPECT_EQ(dialog.GetDlgItemText(CDlgSetBoard::kFree), "5");
  EXPECT_EQ(StoredRows(board), 7);
  const std::vector<CBoardLine> lines = ReadBoardLines(board);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0].cells[boardcell::kHasBreaker], "1");
  EXPECT_FALSE(lines[0].cells[boardcell::kBreakerType].empty());
  EXPECT_EQ(lines[6].cells[boardcell::kLineNumber], "7");
}

// Choosing the second board writes the first with its 2 + 1 = 3 lines, and the later Cancel does
// not take that back. The second board was only shown, so it has no lines attribute and reads as
// -1.
TEST_F(SetBoardDlgTest, SwitchingBoardsStoresTheFirstOneSoCancelKeepsIt) {
  const dt::reference first = Placed(0, DlgBoard("ЩО-1", 2, 0));
  const dt::reference second = Placed(20, DlgBoard("ЩО-2", 3, 0));
  CDlgSetBoard dialog(Menus());
  Open(dialog, R"([{"click": "#8006"}, {"choose": "#9009", "item": "ЩО-2"}, {"click": "#2"}])");
  EXPECT_FALSE(dialog.DoModalOk());
  EXPECT_EQ(StoredRows(first), 3);
  EXPECT_EQ(StoredRows(second), -1);
}

TEST_F(SetBoardDlgTest, CoolingClearedShowsOneAndStoresZero) {
  const dt::reference board = Placed(0, DlgBoard("ЩО-1", 1, 0));
  {
    // Puts a factor of 1.25 on the board before the window opens, so that clearing the check box
    // has something to change.
    CBoardRecord stored;
    stored.object = board;
    stored.cooling = true;
    stored.coolingFactor = 1.25;
    StoreBoardLines(stored);
  }
  CDlgSetBoard dialog(Menus());
  Open(dialog, R"([{"check": "#9040", "value": false}, {"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  EXPECT_EQ(dialog.GetDlgItemText(CDlgSetBoard::kCoolingFactor), "1.00");
  EXPECT_FALSE(dialog.GetDlgItem(CDlgSetBoard::kCoolingFactor)->Enabled());
  // The field and the attribute differ on purpose: a board without cooling shows the neutral
  // factor 1.00 in a disabled field, while 0 is what is stored.
  appbase::CLibAttr attr(boardattr::kCooling, appbase::kAttrDouble);
  EXPECT_DOUBLE_EQ(attr.GetRealOf(board, 0), 0.0);
}

// Class \"003\" makes a consumer, and other classes get the switch texts. Power and cosine are
// passed as text, so an empty string stands for an object that has none.
std::vector<std::string> Connected(const std::string& cls, const std::string& kw, const std::string& cos,
                                   const std::string& loadGroup) {
  std::vector<std::string> v(30, "");
  v[kConnTypeField] = cls == "003" ? "ЛПО" : "ВС";
  v[kConnNameField] = cls == "003" ? "Светильник" : "Выключатель";
  v[kConnClassField] = "ЭО#" + cls + "#001";
  v[kConnPhasesField] = "1";
  v[kConnLoadGroupField] = loadGroup;
  v[kConnPowerField] = kw;
  v[kConnCosField] = cos;
  return v;
}

TEST_F(SetBoardDlgTest, PickedConsumersAndASwitchFormTheGroupAndItsLoad) {
  Placed(0, DlgBoard("ЩО-1", 1, 0));
  const dt::reference lamp1 = Placed(1000, Connected("003", "0.1", "0.9", "Освещение рабочее"));
  const dt::reference lamp2 = Placed(2000, Connected("003", "0.2", "0.95", "Освещение рабочее"));
  const dt::reference wiring = Placed(3000, Connected("002", "", "", ""));
  const dt::reference other = Placed(4000, Connected("003", "0.3", "0", "Розеточная сеть"));
  CDlgSetBoard dialog(Menus());
  Open(dialog, R"([{"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  // What the pick hands over, object by object (the window's grids outlive its closing).
  CConnectionGrid& picker = dialog.Connections();
  std::vector<int> messages;
  int questions = 0;
  picker.message = [&](int id) { messages.push_back(id); };
  // The comma operator counts the question and then answers \"No\".
  picker.ask = [&](const std::string&) { return ++questions, false; };
  EXPECT_EQ(picker.AddObject(lamp1), kPickAdded);
  EXPECT_EQ(picker.AddObject(lamp2), kPickAdded);
  EXPECT_EQ(picker.AddObject(lamp1), kPickSkipped);  // already an element
  EXPECT_EQ(picker.AddObject(wiring), kPickAdded);
  EXPECT_EQ(picker.AddObject(other), kPickSkipped);  // another load group: the question declined
  EXPECT_EQ(messages, std::vector<int>{kTextAlreadyInGroup});
  EXPECT_EQ(questions, 1);
  const CConnectionGrid& grid = dialog.Connections();
  ASSERT_EQ(grid.Elements().size(), 3u);  // the lamp picked twice is there once
  EXPECT_EQ(grid.GetValue(1, 4), "0.1");
  EXPECT_EQ(grid.GetValue(2, 5), "0.95");
  // The switch has neither power nor cosine: its row shows \"-\" and \"1\", and it is an element
  // of the group without raising the consumer count, hence three elements but two consumers.
  EXPECT_EQ(grid.GetValue(3, 4), "-");
  EXPECT_EQ(grid.GetValue(3, 5), "1");
  EXPECT_EQ(grid.ConsumerCount(), 2);
  const CBoardLine& line = dialog.Groups().Lines()[0];
  EXPECT_NEAR(line.powerSum, 0.3, 1e-9);
  // Each lamp adds its power divided by its own cosine: 0.1 / 0.9 + 0.2 / 0.95 is about 0.3216
  // kVA, and at 220 V that gives about 1.46 A. The switch adds nothing to either sum.
  EXPECT_NEAR(line.currentSum, (0.1 / 0.9 + 0.2 / 0.95) / 220 * 1000, 1e-9);
  ASSERT_NE(line.consumerGroup, 0);
  EXPECT_TRUE(HasBoardLink(line.consumerGroup));
  const auto members = dt::GroupObjects(line.consumerGroup);
  EXPECT_NE(std::find(members.begin(), members.end(), lamp1), members.end());

  // The limit reached: "No" ends the pick, "Yes" connects one more.
  dialog.Groups().Lines()[0].consumerLimit = 2;
  const dt::reference lamp3 = Placed(5000, Connected("003", "0.1", "1", "Освещение рабочее"));
  // Two consumers are already connected, so a third meets the limit of 2. The refused lamp is not
  // left in the group, otherwise the second attempt would be skipped as already picked.
  EXPECT_EQ(picker.AddObject(lamp3), kPickEnds);
  picker.ask = [](const std::string&) { return true; };
  EXPECT_EQ(picker.AddObject(lamp3), kPickAdded);
  EXPECT_EQ(picker.ConsumerCount(), 3);
}

TEST_F(SetBoardDlgTest, TheCurrentRowsObjectIsLitAndThePickerFiltersClassAndPhases) {
  Placed(0, DlgBoard("ЩО-1", 1, 0));
  const dt::reference lamp1 = Placed(1000, Connected("003", "0.1", "0.9", "Освещение рабочее"));
  const dt::reference lamp2 = Placed(2000, Connected("003", "0.2", "0.95", "Освещение рабочее"));
  auto threePhase = Connected("003", "1.5", "0.8", "Освещение рабочее");
  threePhase[kConnPhasesField] = "3";
  const dt::reference motor = Placed(3000, threePhase);
  const dt::reference board = Placed(4000, Connected("004", "", "", ""));
  const dt::reference bare = Placed(5000, std::vector<std::string>(12, ""));
  const dt::reference unknown = Placed(6000, {});
  CDlgSetBoard dialog(Menus());
  Open(dialog, R"([{"click": "#1"}])");
  ASSERT_TRUE(dialog.DoModalOk());
  CConnectionGrid& grid = dialog.Connections();
  std::vector<int> messages;
  grid.message = [&](int id) { messages.push_back(id); };
  grid.ask = [](const std::string&) { return true; };
  // Each object fails a different check, in the order of the messages below: three phases on a
  // single-phase line, class \"004\", a list of 12 empty values, and an empty list. The question
  // callback says \"Yes\" throughout, so none of these refusals can be talked round.
  for (const dt::reference refused : {motor, board, bare, unknown})
    EXPECT_EQ(grid.AddObject(refused), kPickSkipped);
  EXPECT_EQ(messages, (std::vector<int>{kTextWrongPhases, kTextNoConsumer, kTextBadStructure, kTextNoObjectData}));
  EXPECT_EQ(grid.Lit(), 0);

  ASSERT_EQ(grid.AddObject(lamp1), kPickAdded);
  ASSERT_EQ(grid.AddObject(lamp2), kPickAdded);
  EXPECT_EQ(grid.Lit(), lamp1) << "row 1 is current and lit";
  // Grid rows count from 1, so row 2 is Elements()[1]. Making it current moves the highlight, and
  // DeleteElement removes the current row, not the last one picked.
  grid.SetCurrentCell(2, 1);
  EXPECT_EQ(grid.Lit(), lamp2) << "the row clicked";
  grid.DeleteElement();
  ASSERT_EQ(grid.Elements().size(), 1u);
  EXPECT_EQ(grid.Elements()[0].object, lamp1) << "the clicked row went";
  EXPECT_EQ(grid.Lit(), lamp1) << "the row left is current";
  grid.DeleteElement();
  EXPECT_TRUE(grid.Elements().empty());
  EXPECT_EQ(grid.Lit(), 0);

  // A three-phase object in a single-phase line's group is not shown.
  ASSERT_EQ(grid.AddObject(lamp1), kPickAdded);
  const dt::reference group = dialog.Groups().Lines()[0].consumerGroup;
  ASSERT_NE(group, 0);
  // Put into the group directly, past the phase check in AddObject, so that LoadLine has to filter
  // it when it reads the group again.
  dt::AddObjGroup(group, motor);
  grid.LoadLine(0);
  ASSERT_EQ(grid.Elements().size(), 1u);
  EXPECT_EQ(grid.Elements()[0].object, lamp1);
}

}  // namespace
}  // namespace dadezuvo
