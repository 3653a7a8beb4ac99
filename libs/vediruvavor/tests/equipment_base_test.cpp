// The layer under the catalogue equipment: amounts and cell texts as the grids and specifications
// show them, material names, and the selection dialog base's views, anchor and insert box.
#include "fitting_fixture.h"

#include "vediruvavor/base/format_amount.h"
#include "vediruvavor/forms/equipment/cell_texts.h"
#include "vediruvavor/forms/equipment/common_dlg.h"
#include "vediruvavor/equipment/material_name.h"
#include "ui/form_kit.h"

namespace {

TEST(EquipmentTexts, AmountsGroupThousandsWithABlankAndShowTwoDecimalsAfterAComma) {
  // 0.125 is exact in binary and goes up to 0,13, while 999.994 stays below the next cent. -0.004
  // rounds to zero and must lose its sign as well.
  const std::pair<double, const char*> cases[] = {
      {0, "0,00"},           {1.5, "1,50"},          {999.994, "999,99"}, {1234.5, "1 234,50"},
      {1234567.891, "1 234 567,89"}, {-2500, "-2 500,00"}, {-0.004, "0,00"}, {0.125, "0,13"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(vent::FormatAmount(value), text) << value;
}

TEST(EquipmentTexts, ValueCellsCutTwoPlacesAfterTheCommaAndShowZerosAsDashes) {
  using vent::equip::DataCellText;
  using vent::equip::PairCellText;
  // The text is cut, not rounded: 12,3456 would give 12,35 otherwise. Shorter fractions are left
  // as they are and not filled up with zeros.
  EXPECT_EQ(DataCellText("12,3456"), "12,34");
  EXPECT_EQ(DataCellText("12,3"), "12,3");
  EXPECT_EQ(DataCellText("0"), "-");
  // Only the text 0 itself becomes a dash. A small value that is cut down to zeros still shows as
  // 0,00, so it can be told from an absent one.
  EXPECT_EQ(DataCellText("0,0001"), "0,00");
  // Two zeros leave just the separator, but a single zero beside a real value is kept, as the next
  // line shows.
  EXPECT_EQ(PairCellText("0", " - ", "0"), " - ");
  EXPECT_EQ(PairCellText("1000,555", " - ", "0"), "1000,55 - 0");
  EXPECT_EQ(PairCellText("400", "x", "315"), "400x315");
  EXPECT_EQ(vent::equip::RealText(12.3456f), "12,3456");
}

TEST(EquipmentTexts, MaterialNamesAreTheThirdLineOfAnEntry) {
  using vent::MaterialNameInText;
  // The first line stands for a separator: material 7 is found without one.
  EXPECT_EQ(MaterialNameInText("header\n7\nСталь оцинкованная\nmore\n", 7), "Сталь оцинкованная");
  // Each entry is a separator line, the number and the name, here with CRLF line ends that must
  // not become part of the name. 5 occurs nowhere and gives an empty name.
  const std::string text = "// x :-----\r\n3\r\nАлюминий\r\n// y :-----\r\n12\r\nНержавеющая сталь\r\n";
  EXPECT_EQ(MaterialNameInText(text, 12), "Нержавеющая сталь");
  EXPECT_EQ(MaterialNameInText(text, 3), "Алюминий");
  EXPECT_EQ(MaterialNameInText(text, 5), "");
  EXPECT_EQ(MaterialNameInText("", 1), "");
}

// A selection dialog of the base alone, with the controls its descendants make.
class SampleDlg : public vent::equip::TCommonDlg {
 public:
  SampleDlg() : TCommonDlg(nullptr) {
    // The grid needs its 8 columns and 2 rows before any cell is set: row 0 holds the titles and
    // row 1 the values.
    pGrid = ui::NewControl<ui::TStringGrid>(this, this, "pGrid", {8, 300, 470, 40});
    pGrid->SetColCount(8);
    pGrid->SetRowCount(2);
    pRadioButtonPoint1 = ui::NewRadioButton(this, this, "pRadioButtonPoint1", "Точка 1", {8, 8, 0, 0});
    pRadioButtonPoint2 = ui::NewRadioButton(this, this, "pRadioButtonPoint2", "Точка 2", {8, 30, 0, 0});
    // The index is the rotation code: rot[2] is the side view for orientation 2.
    for (int i = 0; i < 4; ++i) rot[i] = ui::NewRadioButton(this, this, "pRadioButtonRot" + std::to_string(i), "", {100, 8 + 20 * i, 0, 0});
    top = ui::NewRadioButton(this, this, "pRadioButtonViewUP", "Вид сверху", {100, 100, 0, 0});
    insert = ui::NewCheckBox(this, this, "pCheckBoxSetInsert", "Присоединение гибких вставок", {8, 200, 0, 0});
  }
  // Counts instead of drawing, so a test can tell how often the base asked for a new preview.
  void UpdatePreview() override { ++previews; }
  ui::TRadioButton* rot[4] = {};
  ui::TRadioButton* top = nullptr;
  ui::TCheckBox* insert = nullptr;
  int previews = 0;
};

class CommonDlgTest : public FittingFixture {};

TEST_F(CommonDlgTest, TheValueRowShowsCutTextsDashesAndRanges) {
  SampleDlg d;
  d.SetDataCell(0, "12,3456");
  d.SetDataCell(1, "0");
  d.SetRangeCell(2, "0", "0");
  // Cells are addressed by column and then row, so the column given here is read back below in row
  // 1. The range 0 to 0 shrinks to the bare separator.
  d.SetRangeCell(3, "1000", "2000");
  EXPECT_EQ(d.pGrid->Cell(0, 1), "12,34");
  EXPECT_EQ(d.pGrid->Cell(1, 1), "-");
  EXPECT_EQ(d.pGrid->Cell(2, 1), " - ");
  EXPECT_EQ(d.pGrid->Cell(3, 1), "1000 - 2000");
  d.SetGridHeader();
  EXPECT_EQ(d.pGrid->Cell(0, 0), "No Вентилятора");
  EXPECT_EQ(d.pGrid->Cell(7, 0), "Мощность ЭД, кВт");
}

// The titles spread the columns over the grid, the last taking the rest; space flips to widths fitted
// to the titles and back; a cut title is hinted only after the pointer moved, over row 0 only.
TEST_F(CommonDlgTest, TheGridSpreadsFitsAndHintsItsTitles) {
  SampleDlg d;
  d.AttachGrid();
  d.SetGridHeader();
  // The lines between the columns take room too, so they are subtracted before the width is
  // shared. The division drops a remainder, which is why the sum of all columns is checked against
  // the full client width.
  const int room = d.pGrid->ClientWidth() - 8 * d.pGrid->GridLineWidth();
  EXPECT_EQ(d.pGrid->ColWidth(0), room / 8);
  EXPECT_EQ(d.pGrid->ColumnsWidth(), d.pGrid->ClientWidth());
  ui::TChar space = U' ';
  d.pGrid->OnKeyPress(d.pGrid, space);
  // The fitted width is that of the title's text plus 10. The second press must give back the
  // spread width exactly.
  EXPECT_EQ(d.pGrid->ColWidth(0), d.Grid.TextWidth("No Вентилятора") + 10);
  d.pGrid->OnKeyPress(d.pGrid, space);
  EXPECT_EQ(d.pGrid->ColWidth(0), room / 8);

  // At 20 wide the title no longer fits, which is the condition for a hint.
  d.pGrid->SetColWidth(1, 20);
  const ui::TRect title = d.pGrid->CellRect(1, 0);
  d.pGrid->OnMouseDown(d.pGrid, ui::mbLeft, {}, title.Left + 3, title.Top + 3);
  // The first move ends one unit to the left of the press and one below it, and shows nothing yet.
  // The second, three units further right, brings the hint up.
  d.pGrid->OnMouseMove(d.pGrid, {}, title.Left + 2, title.Top + 4);
  EXPECT_FALSE(d.pGrid->ShowHint());
  d.pGrid->OnMouseMove(d.pGrid, {}, title.Left + 5, title.Top + 4);
  EXPECT_TRUE(d.pGrid->ShowHint());
  EXPECT_EQ(d.pGrid->Hint(), d.pGrid->Cell(1, 0));
  const ui::TRect value = d.pGrid->CellRect(1, 1);
  // Same column but row 1: leaving the title row has to take the hint away again.
  d.pGrid->OnMouseMove(d.pGrid, {}, value.Left + 5, value.Top + 4);
  EXPECT_FALSE(d.pGrid->ShowHint());
}

TEST_F(CommonDlgTest, APlanDisablesTheSideViewsAndLeavesAxisAndRotationZero) {
  SampleDlg d;
  // Both start with values of an elevation, so the zeros expected below can only come from
  // InitViewButtons. sectionFlag is still unset, which means a plan.
  d.Params.axis = 1;
  d.Params.orientation = 3;
  d.InitViewButtons(d.rot[0], d.rot[1], d.rot[2], d.rot[3], d.top);
  EXPECT_TRUE(d.top->Checked());
  for (auto* b : d.rot) EXPECT_FALSE(b->Enabled());
  EXPECT_EQ(d.Params.axis, 0);
  EXPECT_EQ(d.Params.orientation, 0);
  // In an elevation the side view of the rotation code is checked.
  d.ViewRec.sectionFlag = 1;
  d.Params.orientation = 2;
  d.CheckViewButton(d.rot[0], d.rot[1], d.rot[2], d.rot[3]);
  // The axis was cleared by the plan above, and checking the view button in an elevation sets it
  // to 1 again.
  EXPECT_EQ(d.Params.axis, 1);
  EXPECT_TRUE(d.rot[2]->Checked());
  d.ReadViewButtons(d.rot[0], d.rot[1], d.rot[2], d.rot[3], d.top);
  EXPECT_EQ(d.Params.orientation, 2);
  // One preview over all three calls: setting up and checking the buttons must not redraw on their
  // own account.
  EXPECT_EQ(d.previews, 1);
}

TEST_F(CommonDlgTest, AnAnchorOfZeroShowsPointOneAndIsStoredAsOne) {
  SampleDlg d;
  d.Params.anchor = 0;
  // With true the dialog fills its buttons from Params, and here it also corrects the stored 0 to
  // 1. With false the buttons are read back into Params.
  d.ExchangeAnchor(true);
  EXPECT_TRUE(d.pRadioButtonPoint1->Checked());
  EXPECT_EQ(d.Params.anchor, 1);
  d.pRadioButtonPoint2->SetChecked(true);
  d.ExchangeAnchor(false);
  EXPECT_EQ(d.Params.anchor, 2);
}

TEST_F(CommonDlgTest, TheInsertBoxNeedsTheInsertListFiles) {
  SampleDlg without;
  // The flag is inverted: 0 means inserts are wanted and 1 that they are not. Without list files
  // the wish cannot be met, so the box is cleared and the flag becomes 1.
  without.Params.optionFlag = 0;
  without.ExchangeInsertBox(without.insert, true, true);
  EXPECT_FALSE(without.insert->Enabled());
  EXPECT_FALSE(without.insert->Checked());
  EXPECT_EQ(without.Params.optionFlag, 1);

  // Both list files are written before the second dialog asks for them, 16 and 17 with one row
  // each.
  Table(16, "\"R\"  400  300  150  \"4\"  1  0\r\n");
  Table(17, "\"C\"  400  150  4  1  0\r\n");
  SampleDlg with;
  // Disabled by hand first, so that the enabled state checked below must come from
  // ExchangeInsertBox.
  with.insert->SetEnabled(false);
  with.ExchangeInsertBox(with.insert, true, true);
  EXPECT_TRUE(with.insert->Enabled());
  EXPECT_TRUE(with.insert->Checked());
  EXPECT_EQ(with.Params.optionFlag, 0);
}

}  // namespace
