// The axial fan's selection dialog: rows by purpose, design and duty point, the mounting height,
// the nearest ranges when nothing fits, and what OK hands back.
#include "fitting_fixture.h"

#include "vediruvavor/equipment/axial_fan.h"
#include "vediruvavor/forms/equipment/axial_fan_dlg.h"

namespace {

using vent::equip::CRecordVentOs;
using vent::equip::TVentOsDlg4;

// Builds one fan row as table text: the arguments fill the columns the tests vary, the rest are
// fixed. The fixed 300 before d is the column that ends up in row.H, while height fills the column
// after d, the one Row4() in the fan's own tests calls L.
std::string Row(const char* mk, int design, int purpose, double nv, const char* motor, double minW, double maxW,
                double minP, double maxP, double d, double height) {
  char text[512];
  // %g keeps six significant digits: 1000.05 is written whole, but 1000.123 would become 1000.12.
  // The quoted blank at the end is the picture column, which the chart test replaces.
  std::snprintf(text, sizeof text,
                "\"%s\"  %i  %i  3  %g  5  40  \"%s\"  0.55  1390  %g  %g  %g  %g  16.5  \"ДО-38\"  4  300  %g  %g  "
                "540  4100  \" \"\r\n",
                mk, design, purpose, nv, motor, minW, maxW, minP, maxP, d, height);
  return text;
}

class AxialFanDlgTest : public FittingFixture {
 protected:
  void Catalogue() {
    // Row order matters, since a new fan starts from the first row. Its middle flow (1000.05 +
    // 2000) / 2 = 1500.025 and middle pressure (30 + 160) / 2 = 95 also lie inside the second row,
    // but below the flows of 3000 and 6000 where the other two begin.
    Table(23, Row("ВО-4-01", 1, 1, 4, "АИР63А4", 1000.05, 2000, 30, 160, 400, 500) +
                  Row("ВО-4-01", 1, 1, 4, "АИР71А2", 1500, 4000, 50, 600, 400, 500) +
                  Row("ВО-5-01", 1, 1, 5, "АИР71А4", 3000, 8000, 40, 220, 500, 590) +
                  Row("ВО-5-02", 2, 1, 5, "АИР80А2", 6000, 15000, 160, 800, 500, 590));
    // An insert for diameter 400, the D of both ВО-4-01 rows; the new-fan test expects the insert
    // check box to be enabled with it.
    Table(17, "\"ВГКО-4\"  400  150  4  2.2  0\r\n");
  }
  // A zeroed row whose design and purpose are -1, values no catalogue row has, so it stands for a
  // fan not chosen yet.
  static CRecordVentOs NoRow() {
    CRecordVentOs r{};
    r.kIsp = r.kNazn = -1;
    return r;
  }
};

// Steps are queued before ShowModal() and played while it runs, so a script has to end with a
// click that closes the dialog. The controls can still be read afterwards because the dialog
// object outlives the modal loop.
TEST_F(AxialFanDlgTest, WithoutTheListFileNothingIsOfferedAndOkStaysDisabled) {
  Steps(R"([{"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  TVentOsDlg4 dialog(&ui::Application(), NoRow(), block, 1);
  dialog.ShowModal();
  EXPECT_EQ(dialog.pComboBoxMarka->Items().Count(), 0);
  EXPECT_EQ(dialog.pComboBoxIspNazn->Items().Count(), 0);
  EXPECT_FALSE(dialog.pButtonOk->Enabled());
  EXPECT_EQ(dialog.pGrid->Cell(0, 1), "-");
  EXPECT_EQ(dialog.pGrid->Cell(2, 1), "-");
}

TEST_F(AxialFanDlgTest, ANewFanStartsFromTheFirstRowWithTheMiddleOfItsRanges) {
  Catalogue();
  Steps(R"([{"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  TVentOsDlg4 dialog(&ui::Application(), NoRow(), block, 1);
  dialog.ShowModal();
  EXPECT_EQ(dialog.pEditWork->Text(), "1500");
  EXPECT_EQ(dialog.pEditPres->Text(), "95");
  EXPECT_EQ(Items(*dialog.pComboBoxMarka), (std::vector<std::string>{"ВО-4-01"}));
  // Design 2 is listed although its one row starts at a flow of 6000, so this list does not follow
  // the duty point as the designations do.
  EXPECT_EQ(Items(*dialog.pComboBoxIspKonstr), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(dialog.sizeRows.size(), 2u);
  EXPECT_EQ(dialog.pGrid->Cell(0, 1), "4");
  EXPECT_EQ(dialog.pGrid->Cell(1, 1), "400");
  EXPECT_EQ(dialog.pGrid->Cell(2, 1), "1000 - 2000");
  // The mounting height starts at zero, and the axis height adds 500 - 400 / 2 = 300 mm to it,
  // shown in metres.
  EXPECT_EQ(dialog.pEditH->Text(), "0.000");
  // Fan height 500 and D 400 on the floor: the axis lies 0.300 above it.
  EXPECT_EQ(dialog.pEditH1->Text(), "0.300");
  EXPECT_TRUE(dialog.pButtonOk->Enabled());
  EXPECT_TRUE(dialog.pCheckBoxSetInsert->Enabled());
}

TEST_F(AxialFanDlgTest, ARowFitsWithinATenthOfItsBounds) {
  Catalogue();
  // A flow of 1000 is 0.05 below the first row's minimum of 1000.05 and still fits. The second row
  // starts at 1500, so one row remains.
  Steps(R"([{"type": "pEditWork", "text": "1000"}, {"type": "pEditPres", "text": "50"}, {"click": "pButtonCalc"},
            {"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  TVentOsDlg4 dialog(&ui::Application(), NoRow(), block, 1);
  dialog.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  ASSERT_EQ(dialog.sizeRows.size(), 1u);
  EXPECT_FLOAT_EQ(dialog.sizeRows[0].Min_Work, 1000.05f);
}

TEST_F(AxialFanDlgTest, NothingFittingShowsTheNearestRanges) {
  Catalogue();
  Steps(R"([{"type": "pEditWork", "text": "50000"}, {"type": "pEditPres", "text": "50"}, {"click": "pButtonCalc"},
            {"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  TVentOsDlg4 dialog(&ui::Application(), NoRow(), block, 1);
  dialog.ShowModal();
  EXPECT_EQ(dialog.pComboBoxMarka->Items().Count(), 0);
  EXPECT_FALSE(dialog.pButtonOk->Enabled());
  const std::string text = dialog.NotFoundText();
  EXPECT_NE(text.find("Не найдены вентиляторы с заданными параметрами!"), std::string::npos) << text;
  // The range reported is that of ВО-5-01. The top of ВО-5-02, 15000, is nearer to 50000, but that
  // row has design 2 and starts at a pressure of 160, not 50.
  EXPECT_NE(text.find("производительность   3000 - 8000 м3/ч"), std::string::npos) << text;
}

TEST_F(AxialFanDlgTest, OkHandsBackTheBlockAndTheWholeRow) {
  Catalogue();
  Steps(R"([{"click": "pButtonOk"}])");
  vent::CElemData block = Empty();
  CRecordVentOs row = NoRow();
  ASSERT_TRUE(vent::equip::RunVentOsDlg(1, block, row));
  EXPECT_EQ(platform::FromCp1251(row.MK_VENT), "ВО-4-01");
  // Both motors of this size fit the starting duty point, and the first table row is the one
  // taken.
  EXPECT_EQ(platform::FromCp1251(row.MK_Motor), "АИР63А4");
  EXPECT_FLOAT_EQ(row.H, 300);  // a column the dialog's rows do not show
  // The block carries the chosen flow in conn3.width: the middle 1500.025 arrives as 1500.
  EXPECT_EQ(block.conn3.width, 1500);
  EXPECT_FLOAT_EQ(block.rowP, 4100);
  EXPECT_EQ(block.optionFlag, 0);
}

TEST_F(AxialFanDlgTest, ARowGoneFromTheTableAtOkKeepsTheOldBlockAndRow) {
  Catalogue();
  vent::CElemData block = Empty();
  block.variant = 77;
  CRecordVentOs row = NoRow();
  std::strcpy(row.MK_VENT, "old");
  // The table changes under the open dialog: its row is gone when OK reads it again.
  Steps(R"([{"click": "pButtonOk"}])");
  // The dialog is run by hand because the table has to change between the choice and the second
  // lookup, and a single RunVentOsDlg call leaves no room for that. Neither Execute() nor the
  // failed lookup may write to the caller's row or block.
  TVentOsDlg4 dialog(&ui::Application(), row, block, 1);
  ASSERT_TRUE(dialog.Execute());
  Table(23, Row("ВО-9-01", 1, 1, 9, "M", 1, 2, 1, 2, 900, 1000));
  CRecordVentOs found{};
  EXPECT_FALSE(vent::equip::FindVentOsRow(dialog, found));
  EXPECT_STREQ(row.MK_VENT, "old");
  EXPECT_EQ(block.variant, 77);
}

TEST_F(AxialFanDlgTest, TheCharacteristicsButtonOpensTheFanChartWithTheSizesMotors) {
  // Both motors of the chosen size point at the shipped characteristic.
  const std::string picture =
      platform::FullPath(dt::kFolderLibs, "Vediruvavor\\DBase\\Sample_AERO\\Fan_VR") + ".jpg";
  ASSERT_TRUE(platform::FileExists(picture));
  // The row is taken by value, so the caller's text stays as it was. rfind picks the last quoted
  // blank, three characters long, which is the picture column.
  auto withPicture = [&](std::string row) { return row.replace(row.rfind("\" \""), 3, '"' + picture + '"'); };
  Table(23, withPicture(Row("ВО-4-01", 1, 1, 4, "АИР63А4", 1000, 2000, 30, 160, 400, 500)) +
                withPicture(Row("ВО-4-01", 1, 1, 4, "АИР71А2", 1500, 4000, 50, 600, 400, 500)));
  // The first OK closes the chart form, and Cancel then closes the fan dialog. The motor picked in
  // the chart stays in the dialog's motorName even though the dialog itself is cancelled.
  Steps(R"([{"click": "pButtonHar"},
            {"form": "TFormPaint1"}, {"choose": "pComboBoxMotor", "item": "АИР71А2"}, {"click": "pButtonOk"},
            {"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  TVentOsDlg4 dialog(&ui::Application(), NoRow(), block, 1);
  dialog.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(dialog.motorName, "АИР71А2");
}

}  // namespace
