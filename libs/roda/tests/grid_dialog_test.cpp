/*
 * Checks the axis grid editor from single functions up to whole dialogs. Texts typed into cells
 * are checked, rebuilt into step tables and labelled, and the dialog tests then drive the same
 * steps through scripted clicks. Tables hold running positions while the cells hold distances, so
 * most expected values are sums. A script must be loaded before DoModal or RunDialog, which plays
 * it to the closing button; controls and dialog fields are read after that.
 */
#include <gtest/gtest.h>

#include "roda/base/grid_ids.h"
#include "roda/base/strings.h"
#include "roda/forms/mesh_dialog.h"
#include "roda/forms/steps_grid.h"
#include "roda/grids/coord_mesh.h"
#include "roda/grids/grid_labels.h"
#include "roda/grids/steps_table.h"
#include "roda_test_support.h"
#include "ui/combobox.h"
#include "ui/driver.h"

namespace roda {
namespace {

// The step field holds the position counted from the first axis, not the distance to the one
// before: distances 0, 3000 and 6000 are stored as 0, 3000 and 9000.
std::vector<double> Positions(const std::vector<CMeshStep>& table) {
  std::vector<double> p;
  for (const CMeshStep& row : table) p.push_back(row.step);
  return p;
}

// Takes positions, already summed, and leaves the names empty.
std::vector<CMeshStep> Table(std::initializer_list<double> positions) {
  std::vector<CMeshStep> t;
  for (double p : positions) t.emplace_back().Set("", p);
  return t;
}

class StepsTableTest : public testing::RodaTest {};

TEST_F(StepsTableTest, AxisRowsGiveRunningPositionsAndTheFirstDistanceMustBeZero) {
  std::vector<CMeshStep> table = Table({0});
  // The blank row is skipped and takes no place in the table, so the fourth row becomes entry 2:
  // 0, then 0 + 3000, then 3000 + 6000 = 9000, with the name "В".
  RebuildAxisTable({{"0", "А"}, {"3000", "Б"}, {"", ""}, {"6000", "В"}}, table);
  EXPECT_EQ(Positions(table), (std::vector<double>{0, 3000, 9000}));
  EXPECT_EQ(table[2].name, "В");
  // No row with a distance leaves the table as it was.
  RebuildAxisTable({{"", "X"}}, table);
  EXPECT_EQ(table.size(), 3u);

  const char* notZero = "Стартовое значение должно быть равно нулю";
  const char* real = "Введите число в диапазоне от 0 до 10000000.";
  const char* whole = "Введите целое число в диапазоне от 0 до 100.";
  // The same cell follows different rules in the two tables. Column 1 is a distance in both, but
  // column 2 is a free name in the axis table and a count in the runs table. The zero start
  // applies to row 1 of the axis table, so "500" is refused there and accepted in the runs table.
  struct Case {
    bool axisTable;
    int row, col;
    const char* text;
    const char* warning;  // nullptr: accepted
  } cases[] = {
      {true, 1, 1, "500", notZero},       {true, 1, 1, "0", nullptr},       {true, 2, 1, "0.0", real},
      {true, 2, 1, "abc", real},          {true, 2, 1, "20000000", real},   {true, 2, 2, "any name", nullptr},
      {true, 2, 1, "  ", nullptr},        {false, 1, 2, "1.5", nullptr},    {false, 1, 2, "00", whole},
      {false, 1, 2, "x", whole},          {false, 1, 2, "101", whole},      {false, 1, 1, "500", nullptr},
  };
  for (const Case& c : cases) {
    const auto warning = CheckStepCell(c.axisTable, c.row, c.col, c.text);
    // Acceptance is an empty optional in the result and a null pointer in the case; both become
    // "accepted", so one comparison serves both outcomes.
    EXPECT_EQ(warning.value_or("accepted"), c.warning ? c.warning : "accepted") << c.text;
  }
}

TEST_F(StepsTableTest, RunsAddTheirStepsAndAreHeldToOneHundredAxes) {
  std::vector<CMeshStep> table = Table({0});
  table[0].name = "A";
  // False means no warning. Two steps of 3000 give 3000 and 6000, one of 6000 gives 12000; the
  // rows with a count of 0 or no count add nothing.
  EXPECT_FALSE(RebuildRunsTable({{"3000", "2"}, {"6000", "1"}, {"100", "0"}, {"7", ""}}, table));
  EXPECT_EQ(Positions(table), (std::vector<double>{0, 3000, 6000, 12000}));
  EXPECT_EQ(table[0].name, "A");  // entry 0 is left alone

  // 50 + 49 = 99 steps and the starting entry make 100 entries, the most that is accepted.
  EXPECT_FALSE(RebuildRunsTable({{"100", "50"}, {"200", "49"}}, table));
  EXPECT_EQ(table.size(), 100u);
  // The hundredth step is refused, and the table keeps what was last accepted, no row of the edit.
  const auto warning = RebuildRunsTable({{"1", "50"}, {"200", "50"}}, table);
  ASSERT_TRUE(warning);
  EXPECT_EQ(*warning, "Количество шагов не должно превышать 100");
  EXPECT_EQ(table.size(), 100u);
  // The first step tells the two edits apart: 100 comes from the accepted one, 1 would come from
  // the refused one.
  EXPECT_EQ(table[1].step, 100);

  // The runs view reads equal neighbouring steps as one run.
  EXPECT_EQ(RunsOf(Table({0, 6000, 12000, 18000, 21000})),
            (std::vector<std::pair<double, int>>{{6000, 3}, {3000, 1}}));
  // Only neighbours are merged. The distances are 6000, 3000 and 6000, so the equal first and last
  // stay separate runs.
  EXPECT_EQ(RunsOf(Table({0, 6000, 9000, 15000})).size(), 3u);
  // A table with just the starting axis gives one run of 0 steps, not an empty list.
  EXPECT_EQ(RunsOf(Table({0})), (std::vector<std::pair<double, int>>{{0, 0}}));
  // In doubles the sum is slightly more than 0.3, so the text must be rounded and not show the
  // trailing digits.
  EXPECT_EQ(StepText(0.1 + 0.2), "0.3");
}

TEST(GridLabelsTest, LabelsCountFromTheStartSymbolEitherWay) {
  // The Cyrillic set has 22 letters, fewer than the full alphabet. Labels past its end repeat the
  // letter, so "Я" is followed by "АА" and "ББ".
  const std::string cyrillic = "АБВГДЕЖИКЛМНПРСТУФШЭЮЯ", latin = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  using L = std::vector<std::string>;
  struct Case {
    LabelKind kind;
    const char* start;
    bool reverse;
    int count;
    L labels;
  } cases[] = {
      {LabelKind::kNumbers, "3", false, 4, {"3", "4", "5", "6"}},
      {LabelKind::kNumbers, "3", true, 4, {"6", "5", "4", "3"}},
      {LabelKind::kNumbers, " x", false, 2, {"0", "1"}},
      {LabelKind::kCyrillic, "Я", false, 3, {"Я", "АА", "ББ"}},
      {LabelKind::kCyrillic, "ББ", false, 3, {"ББ", "ВВ", "ГГ"}},
      {LabelKind::kCyrillic, "АБ", false, 2, {"А", "Б"}},
      {LabelKind::kCyrillic, "Ж7", false, 1, {"А"}},
      {LabelKind::kLatin, "Б", false, 2, {"A", "B"}},
      {LabelKind::kClear, "1", false, 2, {"", ""}},
  };
  // Reversing writes the same labels backwards, so the start symbol lands on the last axis: 3 to 6
  // becomes 6 to 3. A start that can't be read falls back to the first label: " x" to 0, and "АБ",
  // "Ж7" or a Cyrillic letter in the Latin set to the first letter.
  for (const Case& c : cases) {
    EXPECT_EQ(GenerateLabels(c.kind, c.start, c.reverse, c.count, c.kind == LabelKind::kLatin ? latin : cyrillic),
              c.labels)
        << c.start;
  }
  // With 22 letters, index 44 = 2 * 22 + 0 is the first letter written three times, and "ББ" is 22
  // + 1 = 23.
  EXPECT_EQ(MakeLabel(44, cyrillic), "ААА");
  EXPECT_EQ(LabelIndexOf("ББ", cyrillic), 23);
}

class GridDialogTest : public testing::RodaTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first; the sheet is bound on top of it, and every dialog test
    // starts with that sheet.
    RodaTest::SetUp();
    BindToSheet();
  }
  // Queues the steps without opening anything; they are played when the dialog runs.
  static void Script(const char* steps) { ui::TheDriver().Load(nlohmann::json::parse(steps)); }
};

TEST_F(GridDialogTest, ANewStraightGridOpensWithTheDefaults) {
  CDialogMeshAxe dialog(testing::LibraryContext().settings, false);
  CCoordMeshData defaults;
  dialog.longitudinal = defaults.steps2;
  dialog.transverse.clear();  // an empty table gets one row
  dialog.longLength = 2000;
  dialog.diameter1 = dialog.diameter2 = 8;
  dialog.textHeight1 = dialog.textHeight2 = 5;
  dialog.inputType = 0;
  Script(R"([{"form": "CDialogMeshAxe"}, {"click": "#2"}])");
  EXPECT_EQ(dialog.DoModal(), ui::mfc::IDCANCEL);
  EXPECT_EQ(dialog.GetDlgItemText(kEdtLeftLength), "2000");
  // The lists are set by value, not by index: diameter 8 is found at index 2, and height 5 below
  // at index 3.
  EXPECT_EQ(dialog.Item<ui::TComboBox>(kCmbMeshDiameter)->ItemIndex(), 2);
  EXPECT_EQ(dialog.Item<ui::TComboBox>(kCmbMeshHeight)->ItemIndex(), 3);
  EXPECT_EQ(dialog.Item<ui::TComboBox>(kCmbInputType)->ItemIndex(), 0);
  EXPECT_EQ(dialog.Item<ui::TComboBox>(kCmbInputType)->Items().Count(), 2);
  EXPECT_EQ(dialog.IsDlgButtonChecked(kChkLeftMarkerStart), 1);
  EXPECT_EQ(dialog.IsDlgButtonChecked(kChkShowTransverse), 1);
  EXPECT_EQ(dialog.GetDlgItemText(kCmbLeftStart), "А");
  EXPECT_EQ(dialog.GetDlgItemText(kCmbRightStart), "1");
  ASSERT_EQ(dialog.transverse.size(), 1u);
  // Row 0 of the grid is the header, so grid row n shows table entry n - 1. The row added to the
  // empty table starts at 0, as the first distance must.
  EXPECT_EQ(dialog.Grid(CDialogMesh::kRight).GetValue(1, 1), "0");
  EXPECT_EQ(dialog.Grid(CDialogMesh::kRight).GetValue(0, 1), "Шаг по оси X");
}

TEST_F(GridDialogTest, ANewConcentricGridShowsTheCentreAndAFirstArc) {
  CDialogMeshConc dialog(testing::LibraryContext().settings, false);
  dialog.transverse.clear();
  Script(R"([{"form": "CDialogMeshConc"}, {"click": "#2"}])");
  dialog.DoModal();
  // An empty table gets two rows here, where the straight grid gets one: the centre, with "-" as
  // its name, and an arc at 10.
  ASSERT_EQ(dialog.transverse.size(), 2u);
  const CStepsGrid& right = dialog.Grid(CDialogMesh::kRight);
  EXPECT_EQ(right.GetValue(1, 2), "-");
  EXPECT_EQ(right.GetValue(2, 1), "10");
  EXPECT_EQ(dialog.GetDlgItemText(kCmbRightStart), "0");
  EXPECT_EQ(dialog.GetDlgItem(kChkLeftMarkerStart), nullptr);  // radial axes: end or none
}

TEST_F(GridDialogTest, EditedStepsBecomeTheRecordsTablesOnlyAfterOk) {
  CCoordMesh grid(testing::LibraryContext());
  // The fraction shows whether a length nobody edited is written back from its text.
  grid.Mesh().extent1 = 2000.4;
  grid.Mesh().inputType = 0;
  // The "500" in row 1 is refused, so the start stays 0 and the next rows give 3000 and 9000.
  // Button 1097 switches to the runs view, where "00" is refused as a count, and 1096 switches
  // back; neither refusal may spoil the table that OK stores.
  Script(R"([{"form": "CDialogMeshAxe"},
      {"cell": "#1094", "row": 1, "col": 1, "text": "500"},
      {"cell": "#1094", "row": 2, "col": 1, "text": "3000"},
      {"cell": "#1094", "row": 3, "col": 1, "text": "6000"},
      {"cell": "#1094", "row": 3, "col": 2, "text": "  Ж  "},
      {"click": "#1097"}, {"cell": "#1094", "row": 1, "col": 2, "text": "00"},
      {"click": "#1096"},
      {"type": "#1108", "text": "2001"}, {"click": "#1"}])");
  ASSERT_TRUE(grid.RunDialog());
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  EXPECT_EQ(Messages("Стартовое значение должно быть равно нулю"), 1);
  EXPECT_EQ(Messages("Введите целое число в диапазоне от 0 до 100."), 1);
  EXPECT_EQ(Positions(grid.Mesh().steps2), (std::vector<double>{0, 3000, 9000}));
  EXPECT_EQ(grid.Mesh().steps2[2].name, "Ж");  // trimmed
  EXPECT_EQ(grid.Mesh().extent1, 2000.4);      // untouched: the fraction stays
  EXPECT_EQ(grid.Mesh().extent2, 2001);

  // A cancel changes nothing.
  Script(R"([{"form": "CDialogMeshAxe"}, {"cell": "#1094", "row": 4, "col": 1, "text": "1"}, {"click": "#2"}])");
  // Row 4 would have become a fourth entry. The dialog edits its own copies, so after Cancel the
  // record still has three.
  EXPECT_FALSE(grid.RunDialog());
  EXPECT_EQ(grid.Mesh().steps2.size(), 3u);
}

TEST_F(GridDialogTest, LabelToolsWriteTheNamesColumn) {
  CDialogMeshAxe dialog(testing::LibraryContext().settings, false);
  dialog.longitudinal = Table({0, 10, 20});
  dialog.transverse = Table({0, 10, 20, 30});
  // Starting at "Я", the left labels are Я, АА, ББ; the right ones start at 3 and run to 6, then
  // are reversed twice.
  Script(R"([{"form": "CDialogMeshAxe"},
      {"type": "#1221", "text": "Я"}, {"click": "#1223"},
      {"type": "#1222", "text": "3"}, {"click": "#1224"}, {"click": "#1125"}, {"click": "#1125"},
      {"click": "#2"}])");
  dialog.DoModal();
  EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
  // The tools write into the dialog's own tables at once, so the names are there even though the
  // script ends with Cancel.
  EXPECT_EQ(dialog.longitudinal[1].name, "АА");
  EXPECT_EQ(dialog.Grid(CDialogMesh::kLeft).GetValue(3, 2), "ББ");
  EXPECT_EQ(dialog.transverse[0].name, "3");  // reversed twice: as applied
  EXPECT_EQ(dialog.transverse[3].name, "6");
}

TEST_F(GridDialogTest, ComputedLengthsAndTheShowSwitches) {
  struct Case {
    bool concentric;
    double longLength, transLength;
  } cases[] = {
      {false, 20 + 300, 10 + 90},  // each length: its indent past the other table's last axis
      {true, 300, 10 + 90},        // a radial axis runs to the last arc, its indent aside
  };
  for (const Case& c : cases) {
    // The kind of dialog is chosen per case, so it is held through the common base; both kinds are
    // filled and read through the same fields.
    std::unique_ptr<CDialogMesh> dialog;
    if (c.concentric) dialog = std::make_unique<CDialogMeshConc>(testing::LibraryContext().settings, false);
    else dialog = std::make_unique<CDialogMeshAxe>(testing::LibraryContext().settings, false);
    dialog->longitudinal = Table({0, 90});
    dialog->transverse = Table({0, 300});
    dialog->longIndent = 20;
    dialog->transIndent = 10;
    Script(c.concentric ? R"([{"form": "CDialogMeshConc"}, {"click": "#1119"}, {"click": "#1118"},
                              {"click": "#1121"}, {"click": "#1107"}, {"click": "#1"}])"
                        : R"([{"form": "CDialogMeshAxe"}, {"click": "#1119"}, {"click": "#1118"},
                              {"click": "#1121"}, {"click": "#1107"}, {"click": "#1"}])");
    ASSERT_EQ(dialog->DoModal(), ui::mfc::IDOK);
    EXPECT_FALSE(ui::TheDriver().Failed()) << ui::TheDriver().Failure();
    // In the straight grid the long axes get 20 + 300 = 320 and the transverse ones 10 + 90 = 100.
    // In the concentric grid the first is 300, without the 20.
    EXPECT_EQ(dialog->longLength, c.longLength);
    EXPECT_EQ(dialog->transLength, c.transLength);
    EXPECT_EQ(dialog->IsDlgButtonChecked(kChkLeftAutoLength), 0);  // acts as a push button
    // Both directions unticked in turn: the other one comes back.
    EXPECT_EQ(dialog->show1, 0);
    // Direction 1 is the last to be unticked, which turns direction 2 on again; the grid is never
    // left with neither shown.
    EXPECT_EQ(dialog->show2, 1);
  }
}

TEST_F(GridDialogTest, LeavingTheGridStoresTheOpenCellFirst) {
  CDialogMeshAxe dialog(testing::LibraryContext().settings, false);
  // The grid is used without running the dialog, so its size and table are set by hand. It gets
  // the table by pointer, so the table must live as long as the grid may write to it.
  CStepsGrid& grid = dialog.Grid(CDialogMesh::kLeft);
  std::vector<CMeshStep> table = Table({0});
  grid.SetRowCount(CStepsGrid::kRows);
  grid.SetColCount(CStepsGrid::kColumns);
  grid.SetStepTable(&table);
  grid.SetValue(1, 1, "0");
  ASSERT_TRUE(grid.BeginEdit(2, 1));
  // The typed text is still in the open editor here, not yet in the cell.
  grid.TypeText("3000");
  // Leaving must store the open cell before the table is rebuilt from the cells. In the other
  // order row 2 would still be blank, and the table would stay at {0} without the 3000.
  grid.CMExit(nullptr);
  EXPECT_FALSE(grid.Editing());
  EXPECT_EQ(Positions(table), (std::vector<double>{0, 3000}));
}

}  // namespace
}  // namespace roda
