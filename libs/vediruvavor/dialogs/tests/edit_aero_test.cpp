/*
 * Walks the fan chart editors through point entry by calling their click handler with pixel
 * positions, then checks the mode the form waits in. A linear chart is finished after two points;
 * a logarithmic one asks for a third and a fourth and switches the regulator fields on along the
 * way. The other tests cover what the regulator fields remember, when closing writes the
 * characteristic file, and how the layout shifts under large fonts. The picture and folders come
 * from the shared chart fixture.
 */
#include "vediruvavor/dialogs/edit_aero.h"

#include "chart_fixture.h"

namespace {

namespace fs = std::filesystem;

using chart_fixture::ChartFormTest;
using vent::dialogs::TFormEditAeroPoint4;

class EditAeroTest : public ChartFormTest {
 protected:
  // A picture without calibration, ready for point entry, and its two reference values.
  void Start(TFormEditAeroPoint4& form, bool linear) {
    // The path must be set before loading. A failed assertion here leaves just this helper, and
    // the calling test runs on.
    form.sPicturePath = Picture();
    ASSERT_TRUE(form.LoadPicture());
    form.pRadioBtnLin->SetChecked(linear);
    form.pRadioBtnLog->SetChecked(!linear);
    // The scale's own flag is set along with the two radio buttons, so the form and its scale
    // agree on the chart kind.
    form.scale.linear = linear;
    form.pEditZX1->SetText("100");
    form.pEditZY1->SetText("50");
    form.pEditZX2->SetText("1000");
    form.pEditZY2->SetText("500");
  }
};

TEST_F(EditAeroTest, ALinearChartEndsPointEntryAtTheSecondPoint) {
  TFormEditAeroPoint4 form(nullptr);
  Start(form, true);
  // The clicks take opposite corners, low left then high right, so the two reference points differ
  // in both column and row.
  form.ImageClick(20, 200);
  EXPECT_EQ(form.nChartMode, vent::dialogs::kWaitPoint2);
  form.ImageClick(200, 20);
  EXPECT_EQ(form.nChartMode, vent::dialogs::kChartFree);
  EXPECT_FALSE(form.bRegulatorOn);
}

TEST_F(EditAeroTest, ALogarithmicChartTakesTwoMorePointsAndTheRegulator) {
  TFormEditAeroPoint4 form(nullptr);
  Start(form, false);
  form.ImageClick(20, 200);
  form.ImageClick(200, 20);
  EXPECT_EQ(form.nChartMode, vent::dialogs::kWaitPoint3);
  form.ImageClick(100, 100);
  EXPECT_EQ(form.nChartMode, vent::dialogs::kWaitPoint4);
  // The regulator comes on once the third point is set, before the fourth is clicked.
  EXPECT_TRUE(form.bRegulatorOn);
  form.ImageClick(120, 90);
  EXPECT_EQ(form.nChartMode, vent::dialogs::kChartFree);
  EXPECT_EQ(form.nX4, 120);
  EXPECT_TRUE(form.PointsSet());
}

TEST_F(EditAeroTest, TheRegulatorOffAndOnAgainRestoresItsTexts) {
  TFormEditAeroPoint4 form(nullptr);
  form.SetRegulatorFields(true);
  form.pEditSmin->SetText("10");
  form.pEditSmax->SetText("90");
  // Switching off shows 0 in the disabled edits but keeps the typed 10 and 90 aside for the next
  // switching on.
  form.SetRegulatorFields(false);
  EXPECT_EQ(form.pEditSmin->Text(), "0");
  EXPECT_FALSE(form.pEditSmin->Enabled());
  form.SetRegulatorFields(true);
  EXPECT_EQ(form.pEditSmin->Text(), "10");
  EXPECT_EQ(form.pEditSmax->Text(), "90");
  EXPECT_EQ(form.pLabelSmin->Caption(), "9366 9369");
}

TEST_F(EditAeroTest, ClosingWithCancelNeverWrites) {
  TFormEditAeroPoint4 form(nullptr);
  Start(form, true);
  form.ImageClick(20, 200);
  form.ImageClick(200, 20);
  form.bModified = true;
  // The form has complete points and is marked modified, so the modal result alone decides: Cancel
  // closes without a file, and OK on the same form then writes it.
  form.SetModalResult(ui::mrCancel);
  EXPECT_TRUE(form.CloseCheck());
  EXPECT_FALSE(fs::exists(root / "charts" / "fan.aer"));
  form.SetModalResult(ui::mrOk);
  form.CloseCheck();
  EXPECT_TRUE(fs::exists(root / "charts" / "fan.aer"));
}

}  // namespace

namespace {

// Large system fonts show as a tool bar taller than 30 pixels when the form is laid out.
template <class Form>
void LayOutWithLargeFonts(Form& form) {
  // A height of 34 is past the 30 pixel limit. It must be set before the layout runs, since the
  // layout reads it.
  dynamic_cast<ui::TControl*>(form.FindComponent("pPanel4"))->SetHeight(34);
  form.AdjustLayout();
  ASSERT_TRUE(form.bLargeFonts);
}

TEST_F(EditAeroTest, LargeFontsWidenTheEditorsAndMoveTheirButtons) {
  vent::dialogs::TFormEditAero two(nullptr);
  // Positions are noted before the layout, because the expected shifts are relative to them.
  const int okLeft = two.pButtonOk->Left(), okTop = two.pButtonOk->Top();
  LayOutWithLargeFonts(two);
  EXPECT_EQ(two.Width(), 605);
  EXPECT_EQ(two.Height(), 475);
  EXPECT_EQ(two.pPanel1->Height(), 400);
  EXPECT_EQ(two.pButtonOk->Left(), okLeft - 40);
  EXPECT_EQ(two.pButtonOk->Top(), okTop - 60);

  TFormEditAeroPoint4 four(nullptr);
  const int helpLeft = four.pButtonHelp->Left(), helpTop = four.pButtonHelp->Top(), height = four.Height();
  LayOutWithLargeFonts(four);
  EXPECT_EQ(four.Width(), 608);
  EXPECT_EQ(four.Height(), height) << "the four-point form keeps its height";
  EXPECT_EQ(four.pButtonHelp->Left(), helpLeft - 40);
  EXPECT_EQ(four.pButtonHelp->Top(), helpTop);

  // With the tool bar at its own height the same layout call must leave the width as it was.
  TFormEditAeroPoint4 normal(nullptr);
  const int width = normal.Width();
  normal.AdjustLayout();
  EXPECT_FALSE(normal.bLargeFonts);
  EXPECT_EQ(normal.Width(), width);
}

}  // namespace
