// The dialogs that choose a catalogue article: dampers and flexible inserts.
#include "fitting_fixture.h"

#include "vediruvavor/frame/commands.h"
#include "duct_pieces.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/forms/fittings/damper_dlg.h"
#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/forms/fittings/insert_dlg.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"

namespace {

using vent::fit::TInsertCirDlg;
using vent::fit::TInsertRectDlg;
using vent::fit::TShiftCirDlg;
using vent::fit::TShiftRectDlg;

// The designation may fill text1 to its last byte without a terminator, so the length is limited
// to the field. It is converted from code page 1251 to compare with the literals in the tests.
std::string Designation(const vent::CElemData& d) {
  return platform::FromCp1251(std::string(d.text1, strnlen(d.text1, sizeof d.text1)));
}

class CatalogueDialogs : public FittingFixture {
 protected:
  void RoundDampers() {
    // Columns used by the tests: designation, diameter, length, drive (0 manual, 1 electric),
    // connection (0 flange, 1 nipple) and mass. No row of diameter 100 joins a manual drive with a
    // nipple, and the last row has length 0; both gaps are needed below.
    Table(12,
          "\"К-100-0Ф\"  100  250  0  0  1.5  10\r\n"
          "\"К-100-0Ф\"  100  250  0  0  1.6  11\r\n"   // same article: one item
          "\"К-100-0Ф\"  100  260  0  0  1.7  12\r\n"   // 10 mm longer: its own item
          "\"К-100-1Ф\"  100  250  1  0  4.0  20\r\n"
          "\"К-100-1Н\"  100  250  1  1  4.1  21\r\n"
          "\"К-200-0Ф\"  200  0  0  0  2.5  30\r\n");
  }
};

TEST_F(CatalogueDialogs, ANewRoundDamperTakesTheFirstRowAndRepeatedArticlesAreOfferedOnce) {
  RoundDampers();
  vent::CElemData block = vent::EmptyElemData();
  Steps(R"([{"click": "pButtonCancel"}])");
  TShiftCirDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  // An empty block has no diameter yet, so the first row supplies it, for both ends.
  EXPECT_EQ(dialog.params.conn1.width, 100);
  EXPECT_EQ(dialog.params.conn2.width, 100);
  EXPECT_EQ(dialog.params.variant, 0);
  // Three rows carry this designation. The two of length 250 merge into one item, the one of 260
  // stays separate, and so the same text appears twice.
  EXPECT_EQ(Items(*dialog.pComboBoxMarka), (std::vector<std::string>{"К-100-0Ф", "К-100-0Ф"}));
  EXPECT_EQ(Items(*dialog.pComboBoxPr), (std::vector<std::string>{"ручной", "электро"}));
  EXPECT_EQ(Items(*dialog.pComboBoxCon), (std::vector<std::string>{"фланец", "ниппель"}));
  EXPECT_EQ(Designation(dialog.params), "К-100-0Ф");
  EXPECT_FLOAT_EQ(dialog.params.massPerMetre, 1.5f);
  EXPECT_EQ(dialog.params.length, 250);
  EXPECT_TRUE(dialog.pButtonOk->Enabled());
  EXPECT_LE(dialog.passes, 5);
}

TEST_F(CatalogueDialogs, PickingTheSecondOfTwoEqualDesignationsKeepsItsOwnLength) {
  RoundDampers();
  vent::CElemData block = vent::EmptyElemData();
  // Chosen by index because the two items read alike; looking one up by its text could not tell
  // them apart.
  Steps(R"([{"choose": "pComboBoxMarka", "index": 1}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowShiftCirDlg(1, block));
  EXPECT_TRUE(Failure().empty()) << Failure();
  // Length 260 and mass 1.7 belong to the third row: the dialog has to remember the row behind an
  // item, not search again by designation.
  EXPECT_EQ(block.length, 260);
  EXPECT_FLOAT_EQ(block.massPerMetre, 1.7f);
}

TEST_F(CatalogueDialogs, AConnectionWithoutAnArticleForTheDriveEmptiesTheListAndDisablesOk) {
  RoundDampers();
  vent::CElemData block = vent::EmptyElemData();
  // Manual drive with a nipple: no row.
  {
    // The drive stays manual, so the pair asked for has no row. The dialog must show that with an
    // empty list and not change the drive by itself.
    Steps(R"([{"choose": "pComboBoxCon", "item": "ниппель"}, {"click": "pButtonCancel"}])");
    TShiftCirDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_EQ(dialog.pComboBoxMarka->Items().Count(), 0);
    EXPECT_FALSE(dialog.pButtonOk->Enabled());
  }
  // The electric drive has one: choosing it brings the article.
  Steps(R"([{"choose": "pComboBoxCon", "item": "ниппель"}, {"choose": "pComboBoxPr", "item": "электро"},
            {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowShiftCirDlg(1, block));
  // Both flags of the row К-100-1Н, drive 1 and connection 1, are kept together in this one
  // number.
  EXPECT_EQ(block.variant, 11);
  EXPECT_EQ(Designation(block), "К-100-1Н");
}

TEST_F(CatalogueDialogs, ADiameterNoRowOffersSelectsNothingAndALengthOfZeroBecomes200) {
  RoundDampers();
  vent::CElemData block = vent::EmptyElemData();
  // 150 is a real size that the table lacks. Unlike the zero of an empty block, it is not replaced
  // by the first row, so a placed damper does not change its diameter just by being opened.
  block.conn1.width = 150;
  {
    Steps(R"([{"click": "pButtonCancel"}])");
    TShiftCirDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_EQ(dialog.pComboBoxS1->ItemIndex(), -1);
    EXPECT_EQ(dialog.params.conn1.width, 150);
    EXPECT_EQ(dialog.pComboBoxPr->Items().Count(), 0);
    EXPECT_FALSE(dialog.pButtonOk->Enabled());
  }
  Steps(R"([{"choose": "pComboBoxS1", "item": "200"}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowShiftCirDlg(1, block));
  // The row for diameter 200 gives length 0, which could not be drawn; 200 is put in its place.
  EXPECT_EQ(block.length, 200);
}

TEST_F(CatalogueDialogs, ATurnedRectangularDamperKeepsTheLargerSideInTheHeight) {
  Table(11,
        "\"КР-200x100\"  200  100  250  0  2.9  0\r\n"
        "\"КР-200x150\"  200  150  250  0  3.1  0\r\n"
        "\"КР-250x100\"  250  100  250  1  3.3  0\r\n");
  vent::CElemData block = vent::EmptyElemData();
  block.orientation = 1;
  // Describes КР-200x150 turned: the table's larger side, 200, stands in the height. The first
  // size list therefore changes the height, not the width.
  block.conn1.width = 150;
  block.conn1.height = 200;
  Steps(R"([{"choose": "pComboBoxS1", "item": "250"}, {"click": "pButtonOk"}])");
  TShiftRectDlg dialog(&ui::Application(), 1, &block);
  ASSERT_EQ(dialog.ShowModal(), ui::mrOk);
  // 250 has no 150: the smallest offered smaller side, and its only drive.
  EXPECT_EQ(dialog.params.conn1.height, 250);
  EXPECT_EQ(dialog.params.conn1.width, 100);
  // The one row of 250x100 has drive 1, so the drive follows the size although nothing was chosen
  // for it.
  EXPECT_EQ(dialog.params.variant, 1);
  EXPECT_EQ(Designation(dialog.params), "КР-250x100");
  EXPECT_LE(dialog.passes, 3);
}

TEST_F(CatalogueDialogs, FanNumbersWithinATenthAreOneAndAnUnknownOneFallsBackToTheFirst) {
  Table(17,
        "\"ВГ-4\"  200  150  4  1.5  0\r\n"
        "\"ВГ-4a\"  250  150  4.05  1.6  0\r\n"
        "\"ВГ-4a2\"  250  160  4.05  1.9  0\r\n"  // same diameter again: not offered
        "\"ВГ-4.1\"  315  150  4.1  1.7  0\r\n");
  vent::CElemData block = vent::EmptyElemData();
  // The fan number is kept in hundredths: 400 is number 4, and 405 would be 4.05.
  block.variant = 400;
  block.conn1.width = 250;
  {
    Steps(R"([{"click": "pButtonOk"}])");
    TInsertCirDlg dialog(&ui::Application(), 1, &block);
    ASSERT_EQ(dialog.ShowModal(), ui::mrOk);
    // For number 4 the diameters of 4 and 4.05 are offered together, while 315 belongs to 4.1 and
    // stays out. The number list still shows all three as the rows write them.
    EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"200", "250"}));
    EXPECT_EQ(Items(*dialog.pComboBoxNV), (std::vector<std::string>{"4", "4.05", "4.1"}));
    EXPECT_EQ(dialog.params.length, 150);
    // Two rows have diameter 250. The first one, with length 150, gives the article.
    EXPECT_EQ(dialog.pEditMarka->Text(), "ВГ-4a");
  }
  EXPECT_EQ(vent::fit::SameFanNumber(4, 4.05), true);
  // The limit is exclusive: a difference of 0.05 counts as the same fan, 0.1 no longer does.
  EXPECT_EQ(vent::fit::SameFanNumber(4, 4.1), false);

  block.variant = 900;  // no such fan number
  // Together with an unknown fan number, an unknown diameter also falls back to the first offered,
  // 200, where the damper dialog would select nothing.
  block.conn1.width = 999;
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowInsertCirDlg(1, block));
  EXPECT_EQ(block.variant, 405) << "the first fan number, as its last row writes it";
  EXPECT_EQ(block.conn1.width, 200);
  EXPECT_EQ(Designation(block), "ВГ-4");
}

TEST_F(CatalogueDialogs, ATurnedRectangularInsertPutsTheTablesSideIntoTheHeight) {
  Table(16,
        "\"ВП-2.5\"  175  150  150  2.5  1.8  0\r\n"
        "\"ВП-2.5b\"  175  120  150  2.5  1.7  0\r\n"
        "\"ВП-4\"  280  240  150  4  2.1  0\r\n");
  vent::CElemData block = vent::EmptyElemData();
  block.orientation = 1;
  block.variant = 250;
  // The insert 175x150 turned: 175 stands in the height, so the list for the second side changes
  // the width.
  block.conn1.width = 150;
  block.conn1.height = 175;
  Steps(R"([{"choose": "pComboBoxH1", "item": "120"}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowInsertRectDlg(1, block));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(block.conn1.height, 175);
  EXPECT_EQ(block.conn1.width, 120);
  // The far end follows the near one; otherwise the insert would be drawn as a transition between
  // two sections.
  EXPECT_EQ(block.conn2.width, 120);
  EXPECT_EQ(Designation(block), "ВП-2.5b");
}

// The insert's dialog offers "Вставка с разрывом воздуховода": without it an insert has no place in a
// system of ducts alone (it joins fans only).
TEST_F(CatalogueDialogs, ARectangularInsertWithTheBreakBoxGoesIntoADrawnDuct) {
  Table(16, "\"ВП-2.5\"  150  100  150  2.5  1.8  0\r\n");
  vent::CConstRect duct;
  // The duct must be in the drawing before the command starts, as the insert is cut into it.
  ASSERT_NE(duct_pieces::DrawDuct(duct, 150, 100, 1000), 0);
  // The steps follow the order of the command: first the project settings, then the insert's
  // dialog with the break box checked, then a cursor move and a pick at 300. The last cancelled
  // request ends the placing.
  Steps(R"([{"form": "TProjektCfgDlg"}, {"click": "pButtonOk"}, {"form": "TInsertRectDlg"}, {"check": "pCheckBoxCut"},
            {"click": "pButtonOk"}, {"request": "cursor", "value": {"move": [300, 10]}},
            {"request": "cursor", "value": {"pick": [300, 10]}}, {"request": "cursor", "cancel": true}])");
  vent::RunLibraryCommand(vent::types::kFlexRect);
  EXPECT_TRUE(Failure().empty()) << Failure();
  // The insert of 150 starts at the pick: 300 of the duct before it, 550 after it.
  EXPECT_EQ(duct_pieces::DuctLengths(vent::types::kRectDuct), (std::vector<double>{300, 550}));
  // One insert for one pick; together with the ducts the length still adds up: 300 + 150 + 550 =
  // 1000.
  EXPECT_EQ(duct_pieces::DuctLengths(vent::types::kFlexRect).size(), 1u);
}

// A placed insert opens view-only; on a model OK still confirms it as it stands, on a plan or a
// scheme only Cancel closes it.
TEST_F(CatalogueDialogs, AViewOnlyInsertKeepsOkOnAModelOnly) {
  Table(17, "\"ВГ-4\"  200  150  4  1.5  0\r\n");
  Table(16, "\"ВП-2.5\"  175  150  150  2.5  1.8  0\r\n");
  // The attribute has to exist before the loop can store a document kind in it.
  ASSERT_TRUE(vent::CreateDocKindAttr(dt::ActiveDocument(), vent::Frame::Instance().Dic()));
  vent::CElemData round = vent::EmptyElemData();
  round.variant = 400;
  round.conn1.width = round.conn2.width = 200;
  vent::CElemData rect = vent::EmptyElemData();
  rect.variant = 250;
  rect.conn1.width = rect.conn2.width = 175;
  rect.conn1.height = rect.conn2.height = 150;
  for (const int kind : {vent::kModel, vent::kPlan, vent::kScheme}) {
    vent::DocKindRow row{};
    row.kind = kind;
    // The kind goes into the document before the dialogs are built, because their OK button
    // depends on it.
    vent::DocKindAttr(row, false, vent::Frame::Instance().Dic());
    // Two clicks, one for each of the dialogs opened in this pass.
    Steps(R"([{"click": "pButtonCancel"}, {"click": "pButtonCancel"}])");
    {
      // Opened with 10 where the other tests pass 1: this is what makes the dialog view-only, and
      // the size list is locked for all three kinds.
      TInsertCirDlg dialog(&ui::Application(), 10, &round);
      dialog.ShowModal();
      EXPECT_EQ(dialog.pButtonOk->Enabled(), kind == vent::kModel) << "round, document kind " << kind;
      EXPECT_FALSE(dialog.pComboBoxS1->Enabled()) << "round, document kind " << kind;
    }
    TInsertRectDlg dialog(&ui::Application(), 10, &rect);
    dialog.ShowModal();
    EXPECT_EQ(dialog.pButtonOk->Enabled(), kind == vent::kModel) << "rectangular, document kind " << kind;
  }
}

TEST_F(CatalogueDialogs, AnEmptyInsertTableChangesNothing) {
  // The table is there but has no rows, so there is no first row to fall back to.
  Table(17, "");
  vent::CElemData block = vent::EmptyElemData();
  block.conn1.width = 123;
  Steps(R"([{"click": "pButtonCancel"}])");
  TInsertCirDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.pComboBoxS1->Items().Count(), 0);
  // The size that came in must survive; replacing it with zero would spoil the block of an insert
  // whose table is empty.
  EXPECT_EQ(dialog.params.conn1.width, 123);
}

}  // namespace
