// The transition dialogs over tables of the test's own.
#include "fitting_fixture.h"

#include "vediruvavor/forms/fittings/cir_cir_dlg.h"
#include "vediruvavor/elements/transitions.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "vediruvavor/forms/fittings/transition_dlgs.h"

namespace {

using vent::fit::TCirCirDlg;

class TransitionDialogs : public FittingFixture {
 protected:
  void SetUp() override {
    FittingFixture::SetUp();
    // O, D, d, L, I, T, Mk, t2, m, p; out of order on purpose: the dialog sorts by D, then d.
    Table(9,
          "\"a\"  200  160  300  1  1  1  0.5  1.1  0\r\n"
          "\"b\"  160  100  250  1  1  1  0.5  0.9  0\r\n"
          "\"c\"  200  100  350  1  1  2  0.6  1.3  0\r\n"
          "\"d\"  200  100  400  1  1  3  0.7  1.4  0\r\n"  // the same D and d again: not taken
          "\"e\"  250  160  450  1  1  1  0.6  1.6  0\r\n");
  }
};

TEST_F(TransitionDialogs, AnchoredAtTheLargerEndTheFirstRowOfEachPairGivesLengthAndCatalogueValues) {
  vent::CElemData block = Empty();
  block.conn1.width = 200;
  block.conn2.width = 100;
  block.anchor = 1;
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowCirCirDlg(1, block));
  EXPECT_EQ(block.length, 350);
  EXPECT_EQ(block.rowCode, 2);
  EXPECT_EQ(block.variant, 3) << "an unknown execution becomes symmetric";
  Steps(R"([{"choose": "pComboBoxS2", "item": "160"}, {"choose": "pComboBoxIsp", "index": 0}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowCirCirDlg(1, block));
  EXPECT_EQ(block.conn2.width, 160);
  EXPECT_EQ(block.length, 300);
  EXPECT_EQ(block.variant, 1);
}

TEST_F(TransitionDialogs, AnchoredAtTheSmallerEndEveryDIsOfferedFirstAndOnlyTheMatchingD) {
  vent::CElemData block = Empty();
  block.conn1.width = 250;
  block.conn2.width = 100;
  block.anchor = 2;
  Steps(R"([{"click": "pButtonCancel"}])");
  TCirCirDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(Items(*dialog.pComboBoxS2), (std::vector<std::string>{"100", "160"}));
  EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"160", "200"}));
  EXPECT_EQ(dialog.params.conn1.width, 160) << "250 does not exist for d 100";
  EXPECT_EQ(dialog.params.length, 250);
}

TEST_F(TransitionDialogs, AnAnchoredSizeTheTableLacksCountsAsUnsetExceptAtAConnectedEnd) {
  vent::CElemData block = Empty();
  block.conn1.width = 315;
  block.conn2.width = 100;
  block.anchor = 1;
  {
    Steps(R"([{"click": "pButtonCancel"}])");
    TCirCirDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_EQ(dialog.params.conn1.width, 160);
    EXPECT_EQ(dialog.params.conn2.width, 100);
  }
  Steps(R"([{"click": "pButtonCancel"}])");
  TCirCirDlg connected(&ui::Application(), 4, &block);
  connected.ShowModal();
  EXPECT_EQ(connected.pComboBoxS2->Items().Count(), 0);
  EXPECT_FALSE(connected.pComboBoxS1->Enabled());
}

TEST_F(TransitionDialogs, TheDialogReadsTheCommandsCachedRowsOnce) {
  vent::CElemData block = Empty();
  block.conn1.width = 200;
  block.conn2.width = 100;
  block.anchor = 1;
  Steps(R"([{"click": "pButtonCancel"}])");
  {
    TCirCirDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_EQ(dialog.rows.size(), 5u);
  }
  ASSERT_NE(vent::CirCirTable(), nullptr);
  EXPECT_EQ(vent::CirCirTable()->rows.size(), 5u);
  // Within the same command the file is not read again; after the command it is.
  Table(9, "\"a\"  200  100  300  1  1  1  0.5  1.1  0\r\n");
  Steps(R"([{"click": "pButtonCancel"}])");
  {
    TCirCirDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_EQ(dialog.rows.size(), 5u);
  }
  vent::FreeCirCirTable();
  Steps(R"([{"click": "pButtonCancel"}])");
  TCirCirDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.rows.size(), 1u);
}

class CirRectDialogs : public FittingFixture {
 protected:
  void SetUp() override {
    FittingFixture::SetUp();
    // O, s, h, d, dL, Mk, t, m, p
    Table(5,
          "\"a\"  200  100  125  300  1  0.5  0  0\r\n"
          "\"b\"  200  150  160  320  2  0.5  0  0\r\n"
          "\"c\"  250  150  160  340  3  0.6  0  0\r\n"
          "\"d\"  250  150  200  360  4  0.7  0  0\r\n");
  }
};

TEST_F(CirRectDialogs, AStoredVariantAboveTenOpensItsExecutionAndTheAnchoredEndNarrowsFirst) {
  vent::CElemData block = Empty();
  block.variant = 22;
  block.conn1.width = 250;
  block.conn1.height = 150;
  block.conn2.width = 200;
  block.anchor = 1;
  {
    Steps(R"([{"click": "pButtonCancel"}])");
    vent::fit::TCirRectDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_TRUE(dialog.execution.buttons[1]->Down()) << "22 less 21 is the second execution";
    EXPECT_EQ(dialog.params.variant, 1);
    EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"200", "250"}));
    EXPECT_EQ(Items(*dialog.pComboBoxD), (std::vector<std::string>{"160", "200"}));
    EXPECT_EQ(dialog.params.length, 360);
    EXPECT_EQ(dialog.params.rowCode, 4);
  }

  // Anchored at the round end: every diameter first, then only the sides that exist for it.
  block.anchor = 2;
  block.conn2.width = 160;
  Steps(R"([{"click": "pButtonCancel"}])");
  vent::fit::TCirRectDlg second(&ui::Application(), 1, &block);
  second.ShowModal();
  EXPECT_EQ(Items(*second.pComboBoxD), (std::vector<std::string>{"125", "160", "200"}));
  EXPECT_EQ(Items(*second.pComboBoxS1), (std::vector<std::string>{"200", "250"}));
  EXPECT_EQ(Items(*second.pComboBoxH1), (std::vector<std::string>{"150"}));
}

TEST_F(CirRectDialogs, AnAnchoredSectionTheTableLacksTakesTheFirstRowButStaysAtAConnectedEnd) {
  vent::CElemData block = Empty();
  block.conn1.width = 400;
  block.conn1.height = 300;
  block.conn2.width = 315;
  block.anchor = 1;
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowCirRectDlg(1, block));
  EXPECT_EQ(block.conn1.width, 200);
  EXPECT_EQ(block.conn1.height, 100);
  EXPECT_EQ(block.conn2.width, 125);
  EXPECT_EQ(block.length, 300);
  block.conn1.width = 400;
  block.conn1.height = 300;
  Steps(R"([{"click": "pButtonCancel"}])");
  vent::fit::TCirRectDlg connected(&ui::Application(), 4, &block);
  connected.ShowModal();
  EXPECT_EQ(connected.params.conn1.width, 400);
  EXPECT_FALSE(connected.pComboBoxS1->Enabled());
}

class RectRectDialogs : public FittingFixture {
 protected:
  void SetUp() override {
    FittingFixture::SetUp();
    // O, s1, h1, s2, h2, dL, Mk, t, m, p
    Table(4,
          "\"a\"  300  200  200  100  300  1  0.5  0  0\r\n"
          "\"b\"  300  200  250  150  310  2  0.5  0  0\r\n"
          "\"c\"  400  200  250  150  320  3  0.5  0  0\r\n"
          "\"d\"  400  300  300  200  330  4  0.5  0  0\r\n");
  }
};

TEST_F(RectRectDialogs, TheOtherEndOffersOnlyWhatFitsTheAnchoredEndAndATypedSizeTakesTheNearestItem) {
  vent::CElemData block = Empty();
  block.variant = 83;
  block.conn1.width = 300;
  block.conn1.height = 200;
  block.conn2.width = 250;
  block.conn2.height = 150;
  block.anchor = 1;
  Steps(R"([{"type": "pComboBoxS1", "text": "390"}, {"click": "pButtonOk"}])");
  vent::fit::TRectRectDlg dialog(&ui::Application(), 1, &block);
  ASSERT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_TRUE(dialog.execution.buttons[2]->Down()) << "83 less 81";
  EXPECT_EQ(dialog.params.conn1.width, 400) << "390 is nearest to 400";
  EXPECT_EQ(Items(*dialog.pComboBoxH1), (std::vector<std::string>{"200", "300"}));
  EXPECT_EQ(dialog.params.conn2.width, 250);
  EXPECT_EQ(dialog.params.length, 320);
  EXPECT_EQ(dialog.params.rowCode, 3);
}

TEST_F(RectRectDialogs, ATurnedBlockReadsTheLargerSideFromTheHeightAndNoTableKeepsTheBlock) {
  vent::CElemData block = Empty();
  block.orientation = 1;
  block.conn1.width = 200;
  block.conn1.height = 300;
  block.conn2.width = 100;
  block.conn2.height = 200;
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowRectRectDlg(1, block));
  EXPECT_EQ(block.length, 300);
  EXPECT_EQ(block.conn1.height, 300);
  EXPECT_EQ(block.conn2.height, 200);
  std::filesystem::remove(folder_ / "db" / "T.l04");
  const vent::CElemData before = block;
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowRectRectDlg(1, block));
  EXPECT_EQ(block.conn1.height, before.conn1.height);
  EXPECT_EQ(block.length, before.length);
}

}  // namespace
