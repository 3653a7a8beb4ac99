// The base, straight-duct, damper and insert dialogs over small tables of the test's own.
#include "fitting_fixture.h"

#include "vediruvavor/forms/fittings/base_dlg.h"
#include "vediruvavor/forms/fittings/damper_dlg.h"
#include "hostapi/documents.h"
#include "vediruvavor/forms/fittings/insert_dlg.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "vediruvavor/forms/fittings/straight_duct_dlg.h"

namespace {

using vent::fit::TConCirDlg;
using vent::fit::TConRectDlg;

class FittingDialogs : public FittingFixture {};

// The two 200 rows give one entry in the size list. Choosing it takes code 3 and 0.7 from "c", the
// last of them, but neither 1250 nor 3000 as the length: 2002 was set when the dialog opened on
// the 100 row, whose length is 0, and the change of size leaves it.
TEST_F(FittingDialogs, ARoundDuctTakesTheFirstRowsLengthAndTheLastRowsCatalogueValuesAndL2002WithoutALength) {
  Table(6, "\"a\"  100  0  1  0.5  0  0\r\n\"b\"  200  1250  2  0.6  0  0\r\n\"c\"  200  3000  3  0.7  0  0\r\n");
  Steps(R"([{"form": "TConCirDlg"}, {"click": "pButtonCancel"}])");
  vent::CElemData block = Empty();
  {
    TConCirDlg first(&ui::Application(), 1, &block);
    first.ShowModal();
    EXPECT_EQ(Items(*first.pComboBoxS1), (std::vector<std::string>{"100", "200"}));
    EXPECT_EQ(first.params.conn1.width, 100);
    EXPECT_EQ(first.params.length, 2002) << "no row length";
    EXPECT_EQ(first.pEditL->Text(), "2002");
  }

  Steps(R"([{"choose": "pComboBoxS1", "item": "200"}, {"click": "pButtonOk"}])");
  // Zeroed so that the 2002 expected below has to come from this second dialog.
  block.length = 0;
  int mode = 0;
  ASSERT_TRUE(vent::fit::ShowConCirDlg(1, block, mode));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(block.conn1.width, 200);
  // The far end follows the near one, as a straight duct has a single section.
  EXPECT_EQ(block.conn2.width, 200);
  EXPECT_EQ(block.length, 2002) << "the 100 row had no length";
  EXPECT_EQ(block.rowCode, 3);
  EXPECT_FLOAT_EQ(block.rowT, 0.7f);
  EXPECT_EQ(mode, 1);
}

// Leaving through the measure button counts as a confirmed dialog: the call returns true, and the
// mode tells the two exits apart, 3 here against 1 after OK.
TEST_F(FittingDialogs, MeasureReturnsModeThreeAndIsDisabledFromTheMenuAndTheSectionIsFixedInModeFour) {
  Table(6, "\"a\"  100  2500  1  0.5  0  0\r\n\"b\"  200  2500  1  0.5  0  0\r\n");
  Steps(R"([{"click": "pButtonDist"}])");
  vent::CElemData block = Empty();
  int mode = 0;
  ASSERT_TRUE(vent::fit::ShowConCirDlg(1, block, mode));
  EXPECT_EQ(mode, 3);
  // Both 2 and 4 switch the measure button off; 4 also locks the size list, hence m != 4 as the
  // expected state.
  for (int m : {2, 4}) {
    Steps(R"([{"click": "pButtonCancel"}])");
    TConCirDlg dialog(&ui::Application(), static_cast<short>(m), &block);
    dialog.ShowModal();
    EXPECT_FALSE(dialog.pButtonDist->Enabled()) << m;
    EXPECT_EQ(dialog.pComboBoxS1->Enabled(), m != 4) << m;
  }
}

TEST_F(FittingDialogs, ARectangularDuctSkipsRowsWithoutLengthAndATurnedSectionShowsItsHeightAsTheLargerSide) {
  Table(1, "\"a\"  300  100  0  1  0.5  0  0\r\n\"b\"  200  100  2500  1  0.5  0  0\r\n"
           "\"c\"  200  150  2500  2  0.5  0  0\r\n\"d\"  250  100  2500  3  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  // The block starts as row "c" turned over, 150 wide and 200 high. Choosing 250 leads to row "d",
  // the single row of that larger side, so the code becomes 3.
  block.conn1.width = 150;
  block.conn1.height = 200;
  block.orientation = 1;
  Steps(R"([{"choose": "pComboBoxS1", "item": "250"}, {"click": "pButtonOk"}])");
  TConRectDlg dialog(&ui::Application(), 1, &block);
  ASSERT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"200", "250"})) << "300 has no length";
  EXPECT_EQ(dialog.pLabelS1->Caption(), "Большая сторона А, мм");
  // 250 offers no 150: the first smaller side of 250 is taken; the larger side stays in the height.
  EXPECT_EQ(dialog.params.conn1.height, 250);
  EXPECT_EQ(dialog.params.conn1.width, 100);
  EXPECT_EQ(dialog.params.rowCode, 3);
  EXPECT_EQ(dialog.params.length, 2500);
  EXPECT_EQ(dialog.params.conn2.width, 100);
}

// Table() is not called, so the database has its project file but no list of type 6. The dialog
// must neither clear 321 and 77 nor put a default such as 2002 in the length.
TEST_F(FittingDialogs, NoListFileLeavesTheCombosEmptyAndTheBlockUnchanged) {
  vent::CElemData block = Empty();
  block.conn1.width = 321;
  block.length = 77;
  Steps(R"([{"click": "pButtonCancel"}])");
  TConCirDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.pComboBoxS1->Items().Count(), 0);
  EXPECT_EQ(dialog.params.conn1.width, 321);
  EXPECT_EQ(dialog.params.length, 77);
}

TEST_F(FittingDialogs, AnchorZeroOpensPointOneAndViewOnlyLocksEverythingButCancelAndHelp) {
  Table(6, "\"a\"  100  2500  1  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  Steps(R"([{"click": "pButtonCancel"}])");
  // The 10 opens the dialog for viewing. The empty block brings anchor 0, which opening turns into
  // 1 in the params as well as on the radio button.
  TConCirDlg dialog(&ui::Application(), 10, &block);
  dialog.ShowModal();
  EXPECT_TRUE(dialog.pRadioButtonPoint1->Checked());
  EXPECT_EQ(dialog.params.anchor, 1);
  for (ui::TControl* c : std::initializer_list<ui::TControl*>{dialog.pButtonOk, dialog.pEditL, dialog.pComboBoxS1,
                                                              dialog.flow.pEditRashod, dialog.pRadioButtonPoint1,
                                                              dialog.pCheckBoxNos, dialog.pButtonDist})
    EXPECT_FALSE(c->Enabled()) << c->Name();
  EXPECT_TRUE(dialog.pButtonCancel->Enabled());
  EXPECT_TRUE(dialog.pButtonHelp->Enabled());
}

TEST_F(FittingDialogs, ALengthOutOfRangeIsRefusedWithTheRangeUnlessThePointerHeadsForCancel) {
  Table(6, "\"a\"  100  2500  1  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  // Leaving the field checks the length. 0 is below the lowest value of 1, so the message names
  // the range and the field goes back to 2500, the length of the row.
  Steps(R"([{"type": "pEditL", "text": "0"}, {"message": true, "button": "OK", "text": "1 ... 50000000"},
            {"click": "pButtonCancel"}])");
  {
    TConCirDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_TRUE(Failure().empty()) << Failure();
    EXPECT_EQ(dialog.pEditL->Text(), "2500");
    EXPECT_EQ(dialog.params.length, 2500);
  }

  // The message of the first dialog is still in the trace and would make the Traced() check below
  // fail.
  trace_.clear();
  // With "leave" false the focus stays in the field while the pointer moves over Cancel, so the
  // bad 0 is still uncommitted when the button is pressed.
  Steps(R"([{"type": "pEditL", "text": "0", "leave": false}, {"hover": "pButtonCancel"},
            {"click": "pButtonCancel"}])");
  TConCirDlg quiet(&ui::Application(), 1, &block);
  quiet.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_FALSE(Traced("Значение выходит")) << "heading for Cancel raises no message";
}

TEST_F(FittingDialogs, HoldingTheAirFlowArrowAcceleratesAndReleasingStartsAgain) {
  Table(6, "\"a\"  100  2500  1  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  // 11 x 1 + 4 x 5 + 10 x 10 + 2 x 100, then one step after the release.
  Steps(R"([{"updown": "pUpDownRashod", "button": "up", "hold": 27},
            {"updown": "pUpDownRashod", "button": "up"}, {"click": "pButtonOk"}])");
  TConCirDlg dialog(&ui::Application(), 1, &block);
  ASSERT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_TRUE(Failure().empty()) << Failure();
  // The empty block starts the flow at 0. The 27 held steps add 11 + 20 + 100 + 200 = 331 and the
  // new press adds 1; if the release did not reset the step, the last press would add 100 and give
  // 431.
  EXPECT_EQ(dialog.flow.pEditRashod->Text(), "332");
  EXPECT_EQ(dialog.params.conn3.width, 332);
}

// The flow starts 10 below the upper limit, so the first ten steps of 1 reach 500000 and the other
// twenty must leave it there, although the step keeps growing while the button is held.
TEST_F(FittingDialogs, TheUpDownStaysInItsRange) {
  vent::CElemData block = Empty();
  block.conn1.width = 100;
  block.conn3.width = 499990;
  Steps(R"([{"updown": "pUpDownRashod", "button": "up", "hold": 30}, {"click": "pButtonOk"}])");
  TConCirDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.flow.pEditRashod->Text(), "500000");
}

TEST_F(FittingDialogs, MaterialsOfTheDuctsComeFromTheMaterialsFileWithTheirSheets) {
  // The shipped file, wherever the lookup finds it first.
  std::filesystem::copy_file(std::filesystem::path(__FILE__).parent_path() / ".." / "data" / "Vediruvavor.mtr",
                             folder_ / "Vediruvavor.mtr");
  Table(6, "\"a\"  100  2500  3  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  block.rowCode = 3;  // a catalogue row's material is the one chosen first
  Steps(R"([{"click": "pButtonCancel"}])");
  TConCirDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  // Sheet materials only (numbers up to 100); the row's material chosen with its density and sheets.
  EXPECT_EQ(dialog.pComboBoxMarka->Items().Count(), 7);
  EXPECT_EQ(dialog.pComboBoxMarka->Items()[dialog.pComboBoxMarka->ItemIndex()], "Алюминий листовой");
  EXPECT_FLOAT_EQ(dialog.params.density, 2.7f);
  EXPECT_EQ(Items(*dialog.pComboBoxT), (std::vector<std::string>{"0.50", "0.70", "0.80", "1.00", "1.20"}));
  EXPECT_FLOAT_EQ(dialog.params.thickness, 0.5f);
  EXPECT_TRUE(dialog.pComboBoxT->Enabled());
  // Refills the same combo box without the limit on the number, so the 7 sheet materials grow to
  // 11 entries.
  dialog.LoadMaterialNames();
  EXPECT_EQ(dialog.pComboBoxMarka->Items().Count(), 11) << "every material by name";
  // A material without sheets: the list empty and disabled, density and thickness cleared.
  dialog.pComboBoxT->Items().Clear();
  dialog.SelectThickness();
  EXPECT_FALSE(dialog.pComboBoxT->Enabled());
  EXPECT_EQ(dialog.params.density, 0);
  EXPECT_EQ(dialog.params.thickness, 0);
}

TEST_F(FittingDialogs, TheDialogDrawsItsPreviewInAHiddenFragmentOfItsOwn) {
  Table(6, "\"a\"  100  2500  1  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  // Declared outside the block so that the reference can still be queried once the dialog is
  // destroyed; the host answers type 0 for a closed document.
  dt::reference during = 0;
  {
    Steps(R"([{"click": "pButtonCancel"}])");
    TConCirDlg dialog(&ui::Application(), 1, &block);
    // Read before ShowModal, because the constructor already creates the fragment and makes it
    // active. The destructor must make the sheet active again, or later drawing would not go to
    // it.
    during = dt::ActiveDocument();
    EXPECT_NE(during, sheet_);
    EXPECT_EQ(dt::DocumentType(during), 3);
    dialog.ShowModal();
  }
  EXPECT_EQ(dt::ActiveDocument(), sheet_);
  EXPECT_EQ(dt::DocumentType(during), 0) << "closed with the dialog";
}

}  // namespace
