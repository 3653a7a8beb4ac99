// The cut-in dialogs and the cut code over tables of the test's own.
#include "fitting_fixture.h"

#include "vediruvavor/elements/cut_code.h"
#include "vediruvavor/forms/fittings/cut_in_dlgs.h"
#include "vediruvavor/base/doc_kind.h"
#include "vediruvavor/base/frame.h"

namespace {

using vent::fit::TCutCirDlg;
using vent::fit::TCutRectDlg;

class CutInDialogs : public FittingFixture {};

// The code is decimal: turned in the ones, execution in the tens, mounting in the hundreds. So 10
// decodes to execution 1 with the other two 0, and encoding must give 10 again.
TEST_F(CutInDialogs, TheCutCodePacksTurnedExecutionAndMounting) {
  struct Case {
    std::int16_t code, turned, execution, mounting;
  };
  for (const Case c : {Case{111, 1, 1, 1}, Case{10, 0, 1, 0}, Case{100, 0, 0, 1}, Case{1, 1, 0, 0}}) {
    const vent::fit::CutCode d = vent::fit::DecodeCutCode(c.code);
    EXPECT_EQ(d.turned, c.turned) << c.code;
    EXPECT_EQ(d.execution, c.execution) << c.code;
    EXPECT_EQ(d.mounting, c.mounting) << c.code;
    EXPECT_EQ(vent::fit::EncodeCutCode(d), c.code);
  }
}

// Row x comes first but has L 0, so row a supplies the defaults: D 400, R 50, L 150. Rows a and b
// share the 200 by 100 section, hence diameters 400 and 500. Row d has D 0, which marks it as
// rectangular mounting.
TEST_F(CutInDialogs, ANewRectangularCutInTakesTheFirstUsableRowAndRowsWithoutLengthAreNotOffered) {
  // O, S, H, D, R, L, Isp, Mk, t, m, p
  Table(18, "\"x\"  500  300  630  50  0  0  9  0.5  0  0\r\n"
            "\"a\"  200  100  400  50  150  0  1  0.5  0  0\r\n"
            "\"b\"  200  100  500  55  160  0  2  0.5  0  0\r\n"
            "\"c\"  250  150  500  60  170  0  3  0.5  0  0\r\n"
            "\"d\"  200  100  0  65  180  1  4  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  Steps(R"([{"click": "pButtonCancel"}])");
  {
    TCutRectDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"200", "250"})) << "500 has no length";
    EXPECT_EQ(Items(*dialog.pComboBoxS3), (std::vector<std::string>{"400", "500"}));
    EXPECT_EQ(dialog.params.conn3.width, 400);
    EXPECT_EQ(dialog.params.length, 150);
    EXPECT_EQ(dialog.params.dimension2, 50);
    EXPECT_EQ(dialog.params.variant, 0) << "round mounting, AxB";
    EXPECT_EQ(dialog.lengths.size(), 2u);
    EXPECT_TRUE(dialog.pSpeedButton100->Enabled());
  }
  // Rectangular mounting only offers BxA: the execution follows, the AxB button is disabled.
  block.variant = 100;
  // The section stays 200 by 100, where row d is the only one with D 0. Its Isp is 1, so the
  // stored code 100 becomes 110 and the length is 180. With no diameter to choose from, the S3
  // list is empty.
  block.conn1.width = block.conn2.width = 200;
  block.conn1.height = block.conn2.height = 100;
  Steps(R"([{"click": "pButtonCancel"}])");
  TCutRectDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.params.variant, 110);
  EXPECT_FALSE(dialog.pSpeedButton010->Enabled());
  EXPECT_EQ(dialog.params.length, 180);
  EXPECT_EQ(dialog.pComboBoxS3->Items().Count(), 0);
  EXPECT_LE(dialog.passes, 5);
}

// Both rows have D 0, so round mounting cannot be offered and the code moves to 100. Diameter 125
// matches neither 100 nor 160; the dialog falls back to row a and must take its L 110, R 40 and Mk
// 1 too, not just its diameter.
TEST_F(CutInDialogs, ATableOfRectangularMountingOnlySwitchesARoundOneAndTheRoundCutInTakesItsDiameterValues) {
  // O, d, D, R, L, I, Mk, t, m, p
  Table(19, "\"a\"  100  0  40  110  0  1  0.5  0  0\r\n\"b\"  160  0  45  120  0  2  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  block.conn1.width = block.conn2.width = 125;  // no such diameter: the first one is selected and its values taken
  Steps(R"([{"click": "pButtonCancel"}])");
  TCutCirDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.code.mounting, 1);
  EXPECT_FALSE(dialog.pSpeedButton0100->Enabled());
  EXPECT_EQ(dialog.params.conn2.width, 100);
  EXPECT_EQ(dialog.params.length, 110);
  EXPECT_EQ(dialog.params.dimension2, 40);
  EXPECT_EQ(dialog.params.rowCode, 1);
  EXPECT_EQ(dialog.params.variant, 100);
}

// The second constructor argument is the mode. In mode 4 the block's 250 by 150 by 500 selects row
// b, and row a is dropped although it has a length of its own. In mode 10 the OK button is
// disabled, so the script can only leave through Cancel.
TEST_F(CutInDialogs, InModeFourOnlyRowsOfTheCutDuctAreOfferedAndViewOnlyDisablesOk) {
  Table(18, "\"a\"  200  100  400  50  150  0  1  0.5  0  0\r\n\"b\"  250  150  500  60  170  0  3  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  block.conn1.width = block.conn2.width = 250;
  block.conn1.height = block.conn2.height = 150;
  block.conn3.width = 500;
  Steps(R"([{"click": "pButtonCancel"}])");
  {
    TCutRectDlg dialog(&ui::Application(), 4, &block);
    dialog.ShowModal();
    EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"250"}));
    EXPECT_FALSE(dialog.pComboBoxS3->Enabled());
  }
  Steps(R"([{"click": "pButtonCancel"}])");
  TCutRectDlg viewOnly(&ui::Application(), 10, &block);
  viewOnly.ShowModal();
  EXPECT_FALSE(viewOnly.pButtonOk->Enabled());
}

// The two rows differ only in length and Isp, so the table itself allows both executions. A
// disabled button must then come from the editing rule.
TEST_F(CutInDialogs, AnEditedCutInMayChangeItsExecutionOnlyWhenPlacedAgainOnAModel) {
  Table(18,
        "\"a\"  250  150  0  50  150  0  1  0.5  0  0\r\n\"b\"  250  150  0  50  170  1  1  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  block.conn1.width = block.conn2.width = 250;
  block.conn1.height = block.conn2.height = 150;
  block.variant = 100;
  vent::Frame& frame = vent::Frame::Instance();
  frame.editing = 1;
  frame.Config().record.newPositionOnEdit = 1;
  // The document needs the attribute before the lambda below puts a kind in it, so a failure here
  // ends the test.
  ASSERT_TRUE(vent::CreateDocKindAttr(dt::ActiveDocument(), frame.Dic()));
  // The kind is set before the dialog is built, and each call uses a new dialog, so no button
  // state carries over from the previous case.
  const auto bothExecutionsEnabled = [&block](int kind) {
    vent::DocKindRow row{};
    row.kind = kind;
    vent::DocKindAttr(row, false, vent::Frame::Instance().Dic());
    TCutRectDlg dialog(&ui::Application(), 1, &block);
    ui::TheDriver().Load(nlohmann::json::parse(R"([{"click": "pButtonCancel"}])"));
    dialog.ShowModal();
    return dialog.pSpeedButton010->Enabled() && dialog.pSpeedButton10->Enabled();
  };
  // Both conditions are needed while editing: a plan fails with newPositionOnEdit at 1, and a
  // model fails once it is 0.
  EXPECT_TRUE(bothExecutionsEnabled(vent::kModel));
  EXPECT_FALSE(bothExecutionsEnabled(vent::kPlan));
  frame.Config().record.newPositionOnEdit = 0;
  EXPECT_FALSE(bothExecutionsEnabled(vent::kModel));
  // The frame is a shared instance, so the editing flag is put back for whatever uses it next.
  frame.editing = 0;
}

}  // namespace
