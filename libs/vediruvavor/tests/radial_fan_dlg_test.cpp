// The radial fan's selection dialog: the rows of design 1 whose range holds the duty point, their
// directions and casing positions, the value row, and OK followed by the placement.
#include "fitting_fixture.h"

#include "hostapi/objects.h"
#include "vediruvavor/equipment/radial_fan.h"
#include "vediruvavor/forms/equipment/radial_fan_dlg.h"

namespace {

using vent::equip::CParamVentRad;

// Designation, design, purpose, motor, flow range, direction code, right and left casing positions
// (seven each), d, s2, h2.
std::string Row(const char* mk, int design, const char* motor, int minW, int maxW, int dir, const char* right,
                const char* left, int s2, int h2) {
  // snprintf cuts an overlong row instead of overrunning the buffer, but a cut row would lose its
  // last columns and its line end. Lengthen the buffer together with the format.
  char text[600];
  std::snprintf(text, sizeof text,
                "\"%s\"  %i  0  3  4  12  40  \"%s\"  0.55  1390  %i  %i  200  600  40  \"ДО-38\"  4  %i  %s  %s  "
                "400  %i  %i  450  430  800  180  420  900  9000  \" \"\r\n",
                mk, design, motor, minW, maxW, dir, right, left, s2, h2);
  // The row carries its own line end, so several results can be joined with + into one table.
  return text;
}

const char* kAll = "1  1  1  1  1  1  1";
const char* kNone = "0  0  0  0  0  0  0";

class RadialFanDlgTest : public FittingFixture {
 protected:
  // Value initialisation zeroes the record, which gives the dialog a selection with no fan in it.
  static CParamVentRad NoFan() {
    CParamVentRad s{};
    return s;
  }
};

TEST_F(RadialFanDlgTest, OnlyDesignOneRowsWhoseRangeHoldsTheFlowAreOffered) {
  // The two rejected rows fail one condition apiece at a flow of 1000. ВР-5 covers it with 500 to
  // 5000 but has design 2, and ВР-6 has design 1 but starts at 2500. ВР-4 starts at exactly 1000,
  // so the lower bound counts as inside.
  Table(15, Row("ВР-4", 1, "M-1", 1000, 2000, 2, kAll, "1  1  0  1  1  1  1", 400, 315) +
                Row("ВР-5", 2, "M-2", 500, 5000, 2, kAll, kAll, 500, 400) +
                Row("ВР-6", 1, "M-3", 2500, 6000, 1, kAll, kNone, 600, 500));
  // The order matters: the calculation fills the lists, and the rotation is chosen before the
  // angle because the angles on offer depend on it.
  Steps(R"([{"type": "pEditWork", "text": "1000"}, {"type": "pEditPres", "text": "300"}, {"click": "pButtonCalc"},
            {"choose": "pComboBoxDir_Rot", "item": "левое"}, {"choose": "pComboBoxAng", "item": "135"},
            {"click": "pButtonCancel"}])");
  vent::equip::TVentRadDlg2 dialog(&ui::Application(), NoFan(), Empty(), 1);
  dialog.ShowModal();
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(Items(*dialog.pComboBoxMarka), (std::vector<std::string>{"ВР-4"}));  // 1000 fits Min_Work 1000
  // The row's direction code 2 offers both rotations.
  EXPECT_EQ(Items(*dialog.pComboBoxDir_Rot), (std::vector<std::string>{"левое", "правое"}));
  // Left rotation has no position 90.
  EXPECT_EQ(Items(*dialog.pComboBoxAng), (std::vector<std::string>{"0", "45", "135", "180", "270", "315"}));
  // The dropped list drew each position with the left rotation's picture, the text beside it.
  std::vector<std::string> pictures, texts;
  // Pictures and texts are gathered apart, so the check holds the order within each kind and not
  // how the two alternate.
  for (const ui::CanvasOp& op : dialog.pComboBoxAng->ListCanvas().Ops()) {
    if (op.kind == ui::CanvasOp::Bitmap) pictures.push_back(op.text);
    if (op.kind == ui::CanvasOp::Text) texts.push_back(op.text);
  }
  EXPECT_EQ(pictures, (std::vector<std::string>{"casing-left-0", "casing-left-45", "casing-left-135", "casing-left-180",
                                                "casing-left-270", "casing-left-315"}));
  EXPECT_EQ(texts, Items(*dialog.pComboBoxAng));
  EXPECT_EQ(dialog.pComboBoxAng->Text(), "135");
  // The outlet size comes from the last two arguments of Row, s2 400 and h2 315.
  EXPECT_EQ(dialog.pGrid->Cell(2, 1), "400x315");
  EXPECT_TRUE(dialog.pButtonOk->Enabled());
}

TEST_F(RadialFanDlgTest, OkThenPlacementStoresTheRecordAndPutsBothInserts) {
  Table(15, Row("ВР-4", 1, "M-1", 1000, 2000, 2, kAll, kAll, 400, 315));
  // The two insert tables carry sizes that match the fan's row, 315 and 400 for the rectangular
  // insert and 400 for the round one, so the placement finds a row in both.
  Table(16, "\"ВГП-4\"  315  400  150  \"4\"  2  0\r\n");
  Table(17, "\"ВГК-4\"  400  150  4  1.6  0\r\n");
  Steps(R"([{"type": "pEditWork", "text": "1500"}, {"type": "pEditPres", "text": "300"}, {"click": "pButtonCalc"},
            {"click": "pButtonOk"}])");
  vent::equip::CVentRad fan;
  ASSERT_TRUE(fan.ShowDialog(1));
  EXPECT_TRUE(Failure().empty()) << Failure();
  EXPECT_EQ(fan.data.variant, 400);
  EXPECT_EQ(fan.data.optionFlag, 0);
  fan.cursorX = 500, fan.cursorY = 300;
  ASSERT_TRUE(fan.Place());
  EXPECT_EQ(dt::GetMacroParamSize(fan.placedObject), 429);
  int round = 0, rect = 0;
  // Walks the macros of the drawing. The fan's own macro has command 15 and falls into neither
  // count.
  const dt::reference it = dt::CreateIterator(dt::MACRO_OBJ, 0);
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject)) {
    std::string library, title;
    int command = 0;
    // A macro without a library link has no command to compare and is passed over.
    if (!dt::GetMacroLibrary(o, library, title, command)) continue;
    round += command == 17;
    rect += command == 16;
  }
  // The iterator was created here by hand, so it is also released by hand once the loop is done.
  dt::DeleteIterator(it);
  EXPECT_EQ(round, 1);
  EXPECT_EQ(rect, 1);
}

}  // namespace
