// The S-bend dialog over a table of the test's own: offset ranges with a gap.
#include "fitting_fixture.h"

#include "vediruvavor/forms/fittings/s_bend_dlg.h"

namespace {

using vent::fit::TTurnSRectDlg;

class SBendDialog : public FittingFixture {
 protected:
  // The base set-up comes first, since Table() relies on what the base fixture prepares.
  void SetUp() override {
    FittingFixture::SetUp();
    // O, s, h, dR, dR2, dL, Isp, Mk, t, m, p
    Table(20, "\"a\"  200  100  100  300  500  0  1  0.5  0  0\r\n"
              "\"b\"  200  100  400  600  800  0  2  0.5  0  0\r\n"
              "\"c\"  300  200  150  350  550  0  3  0.5  0  0\r\n");
    block_ = Empty();
    block_.variant = 1;
    block_.conn1.width = 200;
    block_.conn1.height = 100;
    // The upper end of the first row's range, 100 to 300, so that one step up meets the gap.
    block_.dimension2 = 300;
  }
  vent::CElemData block_{};
};

// For the section 200x100 the ranges are 100 to 300 and 400 to 600. A step up from 300 therefore
// lands on 400, and the length list is filled anew from row "b", whose one length is 800.
TEST_F(SBendDialog, SteppingUpFromTheEndOfARangeJumpsTheGapAndRefillsTheLengths) {
  Steps(R"([{"updown": "pUpDown", "button": "up"}, {"click": "pButtonCancel"}])");
  TTurnSRectDlg dialog(&ui::Application(), 1, &block_);
  dialog.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(dialog.pEditR->Text(), "400");
  EXPECT_EQ(dialog.params.dimension2, 400);
  EXPECT_EQ(Items(*dialog.pComboBoxL), (std::vector<std::string>{"800"}));
  EXPECT_EQ(dialog.params.length, 800);
  EXPECT_EQ(dialog.params.rowCode, 2) << "the row of the offset's range";
}

TEST_F(SBendDialog, AnOffsetInTheGapIsRefusedWithTheRangesAndOneRoundingIntoARangePasses) {
  // Row "c" covers 350 with its range 150 to 350, but it belongs to the section 300x200. It
  // neither admits the value nor appears in the message.
  Steps(R"([{"type": "pEditR", "text": "350"}, {"message": true, "button": "OK", "text": "100 ... 300\n400 ... 600"},
            {"type": "pEditR", "text": "299.6"}, {"click": "pButtonOk"}])");
  TTurnSRectDlg dialog(&ui::Application(), 1, &block_);
  ASSERT_EQ(dialog.ShowModal(), ui::mrOk);
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_TRUE(Traced("Значение не входит в диапазон:"));
  // The offset is stored as typed and is not rounded to 300; the length 500 is that of row "a".
  EXPECT_DOUBLE_EQ(dialog.params.dimension2, 299.6);
  EXPECT_EQ(dialog.params.length, 500);
}

TEST_F(SBendDialog, ANewSBendTakesTheFirstRowAndTheVariantWordIsNormalisedOnShow) {
  vent::CElemData block = Empty();
  block.variant = 200;
  Steps(R"([{"click": "pButtonCancel"}])");
  TTurnSRectDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(dialog.params.conn1.width, 200);
  // The low end of the first row's range is the starting offset.
  EXPECT_EQ(dialog.params.dimension2, 100);
  EXPECT_EQ(dialog.params.length, 500);
  EXPECT_EQ(dialog.params.variant, 1) << "200 became 181, the table then had AxB only";
  // The limits span both ranges, 100 to 600, so the gap between them has to be handled apart from
  // these limits.
  EXPECT_EQ(dialog.pUpDown->Min(), 100);
  EXPECT_EQ(dialog.pUpDown->Max(), 600);
}

}  // namespace
