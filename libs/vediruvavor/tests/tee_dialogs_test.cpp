// The tee dialogs over tables of the test's own.
#include "fitting_fixture.h"

#include <algorithm>
#include <utility>

#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "vediruvavor/forms/fittings/tee_dlgs.h"
#include "vediruvavor/frame/commands.h"

namespace {

using vent::fit::TThreeCirDlg;
using vent::fit::TThreeRectDlg;

class TeeDialogs : public FittingFixture {};

TEST_F(TeeDialogs, TheRoundTeesRotateButtonStepsThroughItsFourPositions) {
  // The first index is the direction, the second the button's position. Position 2 gives rotation
  // 1 in both directions, while positions 1 and 3 exchange their values.
  const std::int16_t byDirection[2][4] = {{0, 2, 1, 3}, {0, 3, 1, 2}};
  for (int t = 0; t < 2; ++t)
    for (int p = 0; p < 4; ++p) EXPECT_EQ(vent::fit::TeeRotation(p, t), byDirection[t][p]) << t << " " << p;

  // O, D, d, L, S, -, Mk, t, m, p
  Table(8, "\"a\"  200  100  300  150  0  1  0.5  0  0\r\n\"b\"  200  160  320  160  0  2  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  block.conn1.width = 200;
  block.conn2.width = 160;
  block.anchor = 1;
  // The button starts at position 0, so two clicks reach position 2. The sizes 200 and 160 fit row
  // "b", which supplies the length 320 and the branch 160.
  Steps(R"([{"click": "pButtonRotor"}, {"click": "pButtonRotor"}, {"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowThreeCirDlg(1, block));
  EXPECT_EQ(block.orientation, 1) << "position 2";
  EXPECT_EQ(block.length, 320);
  EXPECT_EQ(block.dimension2, 160);
  EXPECT_EQ(block.conn3.width, 200);
}

TEST_F(TeeDialogs, ARoundTeeAnchoredAtTheBranchOffersEveryBranchAndOnlyTheMainsOfIt) {
  Table(8, "\"a\"  200  100  300  150  0  1  0.5  0  0\r\n\"b\"  250  100  310  155  0  2  0.5  0  0\r\n"
           "\"c\"  250  160  320  160  0  3  0.5  0  0\r\n");
  vent::CElemData block = Empty();
  block.conn1.width = 250;
  block.conn2.width = 100;
  // Anchored at the branch, the tee is looked up from the branch side: 100 leaves rows "a" and "b"
  // with mains 200 and 250. The 250 already in the block then picks "b", with length 310 and code
  // 2.
  block.anchor = 2;
  Steps(R"([{"click": "pButtonCancel"}])");
  TThreeCirDlg dialog(&ui::Application(), 1, &block);
  dialog.ShowModal();
  EXPECT_EQ(Items(*dialog.pComboBoxS2), (std::vector<std::string>{"100", "160"}));
  EXPECT_EQ(Items(*dialog.pComboBoxS1), (std::vector<std::string>{"200", "250"}));
  EXPECT_EQ(dialog.params.length, 310);
  EXPECT_EQ(dialog.params.rowCode, 2);
}

TEST_F(TeeDialogs, ARectangularTeeWhoseTableHoldsOnlyTheOtherExecutionKeepsItsSizes) {
  // O, s, h, s2, dR, Isp, Mk, t, m, p
  Table(3, "\"a\"  300  200  200  100  1  1  0.5  0  0\r\n\"b\"  400  200  200  120  1  2  0.5  0  0\r\n");
  // The block asks for execution 0 but both rows have 1. The lists stay empty, and the sizes must
  // survive since no row can replace them.
  vent::CElemData block = Empty();
  block.conn1.width = 300;
  block.conn1.height = 200;
  block.conn2.width = 200;
  block.conn2.height = 200;
  block.anchor = 1;
  Steps(R"([{"click": "pButtonCancel"}])");
  {
    TThreeRectDlg dialog(&ui::Application(), 1, &block);
    dialog.ShowModal();
    EXPECT_EQ(dialog.pComboBoxS1->Items().Count(), 0);
    EXPECT_EQ(dialog.pComboBoxS2->Items().Count(), 0);
    EXPECT_EQ(dialog.params.conn1.width, 300);
    EXPECT_TRUE(dialog.pSpeedButton1->Enabled());
  }
  // A row serving both executions matches either; a new tee takes the first row's sizes and execution.
  Table(3, "\"a\"  300  200  200  100  2  1  0.5  0  0\r\n\"b\"  400  200  250  120  1  2  0.5  0  0\r\n");
  vent::CElemData empty = Empty();
  Steps(R"([{"click": "pButtonOk"}])");
  ASSERT_TRUE(vent::fit::ShowThreeRectDlg(1, empty));
  // 20 is the row's execution 2 in the tens and the execution in use, 0, in the units.
  EXPECT_EQ(empty.variant, 20);
  EXPECT_EQ(empty.conn1.width, 300);
  EXPECT_EQ(empty.dimension2, 100);
  vent::CElemData both = Empty();
  both.variant = 2;
  // The check also writes: a bare 2 accepts the execution asked for and becomes 20. From then on
  // the units are fixed, so asking for 1 fails, while 2 accepts either. The order of these checks
  // therefore matters.
  EXPECT_TRUE(vent::fit::MatchesExecution(both, 0));
  EXPECT_EQ(both.variant, 20);
  EXPECT_FALSE(vent::fit::MatchesExecution(both, 1));
  EXPECT_TRUE(vent::fit::MatchesExecution(both, 2));
  vent::fit::SetExecution(both, 1);
  EXPECT_EQ(both.variant, 20) << "a row of both executions keeps its word";
}

// A tee taken from the real dialog with "Вставка с разрывом воздуховода" and picked on a drawn duct.
class TeeIntoDuct : public FittingFixture {
 protected:
  void SetUp() override {
    FittingFixture::SetUp();
    // O, s, h, s2, dR, Isp, Mk, t, m, p: a main of 150 + 2 x 100
    Table(3, "\"a\"  150  100  150  100  0  1  0.5  0  0\r\n");
  }
  // Draws a 150 x 100 duct, the section of the one tee in the table, so that the tee can be
  // inserted into it.
  static dt::reference DrawDuct(double length) {
    vent::CConstRect duct;
    vent::CElemData r = vent::EmptyElemData();
    r.conn1.width = r.conn2.width = 150;
    r.conn1.height = r.conn2.height = 100;
    r.length = length;
    r.anchor = 1;
    return duct.DrawFromRecord(r);
  }
  // Runs the whole tee command: the project settings, the tee dialog with the cut box ticked, then
  // the cursor. The answers are pasted into the JSON between the pick and the final cancel, so a
  // non-empty text must end with a comma. The cancel ends the command's request for further
  // points.
  void PickTeeAt(double x, double y, const char* answers = "") {
    const std::string at = "[" + std::to_string(x) + ", " + std::to_string(y) + "]";
    Steps((R"([{"form": "TProjektCfgDlg"}, {"click": "pButtonOk"}, {"form": "TThreeRectDlg"}, {"choose": "pComboBoxS1", "item": "150"},
               {"choose": "pComboBoxH1", "item": "100"}, {"check": "pCheckBoxCut"}, {"click": "pButtonOk"},
               {"request": "cursor", "value": {"move": )" + at + R"(}},
               {"request": "cursor", "value": {"pick": )" + at + "}}," + answers +
           R"({"request": "cursor", "cancel": true}])")
              .c_str());
    vent::RunLibraryCommand(vent::types::kRectTee);
  }
  // The element types of the document's macros with the lengths of its straight ducts, shortest first.
  static std::pair<int, std::vector<double>> TeesAndDucts() {
    int tees = 0;
    std::vector<double> ducts;
    for (const auto& o : host::inspect::ActiveDocument()->objects) {
      // An object with an owner is part of another one and isn't counted by itself.
      if (o.type != dt::MACRO_OBJ || o.owner) continue;
      const int t = vent::VentObjectType(o.ref.value());
      tees += t == vent::types::kRectTee;
      vent::CElemData d = vent::EmptyElemData();
      if (t == vent::types::kRectDuct && vent::ElementParamsOfObject(t, o.ref.value(), d, 1) == 1)
        ducts.push_back(d.length);
    }
    // The order in the document depends on when each duct was drawn, so the lengths are sorted to
    // make the comparison independent of it.
    std::sort(ducts.begin(), ducts.end());
    return {tees, ducts};
  }
};

TEST_F(TeeIntoDuct, ATeePickedOnADuctBreaksItIntoTwoDuctsAndTheTee) {
  ASSERT_NE(DrawDuct(1000), 0);
  // The pick lies 10 off the axis but inside the duct's width of 150, and the break is still
  // measured along the duct.
  PickTeeAt(200, 10);
  EXPECT_TRUE(Failure().empty()) << Failure();
  // The tee's main of 350 starts at the pick: 200 of the duct before it, 450 after it.
  EXPECT_EQ(TeesAndDucts(), (std::pair<int, std::vector<double>>{1, {200, 450}}));
}

TEST_F(TeeIntoDuct, ADuctShorterThanTheTeesMainIsLeftWhole) {
  const dt::reference duct = DrawDuct(300);
  PickTeeAt(150, 0, R"({"message": true, "button": "OK", "text": "Не удалось разорвать"},)");
  // The old reference must still be valid: the duct itself was kept, not removed and drawn again
  // at the same length.
  EXPECT_TRUE(dt::ExistObj(duct));
  EXPECT_EQ(TeesAndDucts(), (std::pair<int, std::vector<double>>{0, {300}}));
}

}  // namespace
