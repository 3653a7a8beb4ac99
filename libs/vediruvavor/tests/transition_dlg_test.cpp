// The round transition's dialog over a table of the test's own (its element is not built yet).
#include "fitting_fixture.h"

#include "cir_cir_dlg.h"
#include "show_dialogs.h"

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

}  // namespace
