/*
 * Tests the chart dialogs that turn a flow and a regulator offset into a pressure. A one-line
 * characteristic file is written first; the form then loads it, finds the line for the slider
 * position and reads the pressure where that line crosses the flow's column. The same path is
 * checked through the functions that return pressure and offset, both unseen and with a driven
 * dialog, and on the form's own fields. Since the chart form derives from the four-point editor,
 * the last test checks what it inherits and that it never saves.
 */
#include "vediruvavor/dialogs/regulator_chart.h"

#include <gtest/gtest.h>

#include "chart_fixture.h"
#include "ui/driver.h"

namespace {

using namespace chart_fixture;
using namespace vent::dialogs;

// A linear chart (flow 5 m³/h and pressure 1 Pa a pixel) whose lines fall one row a column; the
// middle and maximal regulator curves pass 40 and 80 rows above the minimal one.
constexpr const char* kRegulatorAero =
    "100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1 10 200 10 160 -45 0 45\n";

class RegulatorChartTest : public ChartFormTest {
 protected:
  void SetUp() override {
    // The driver is shared by the tests, so it is emptied before and after each one.
    ui::TheDriver().Reset();
    ui::TheDriver().SetStrict(false);
  }
  void TearDown() override { ui::TheDriver().Reset(); }
};

TEST_F(RegulatorChartTest, TheOffsetPlacesTheSliderAroundPositionZeroAndGivesThePressureAtTheFlow) {
  WriteAero(kRegulatorAero);
  double pressure = 0;
  std::int16_t offset = 10;
  // Flow 600 lies (600 - 100) / 5 = 100 columns right of column 10, so at column 110. Row 92 is
  // 148 rows above row 240, which gives 50 + 148 = 198 Pa.
  ASSERT_EQ(ShowAeroChart("Решетка", 21, false, Picture(), 400, 900, 600, pressure, offset, 2043), 1);
  // Reference 50, slider 60, position 9: the line 8 rows above the minimal one meets column 110 at row 92.
  EXPECT_DOUBLE_EQ(pressure, 198);
  EXPECT_EQ(offset, 10);

  TFormPaintVR form(nullptr, false);
  ASSERT_TRUE(form.LoadChart(21, Picture(), 400, 900, 600, 10));
  EXPECT_EQ(form.ReferencePosition(), 50);
  EXPECT_EQ(form.pScrollBarS->Position(), 60);
  // The slider stands 10 of 50 steps above the reference, and that section runs from 0 to 45: 45 ×
  // 10 / 50 = 9.
  EXPECT_EQ(form.nS, 9);
  EXPECT_EQ(form.pEditS->Text(), "9");
  EXPECT_EQ(form.pEditPress->Text(), "198");
  EXPECT_EQ(form.pLabelMin->Caption(), "-45");
  EXPECT_EQ(form.nWorkPX, 110);
  EXPECT_EQ(form.nWorkPY, 92);
  // Position exactly the middle one takes the first section.
  form.pScrollBarS->SetPosition(50);
  EXPECT_EQ(form.nS, 0);
  EXPECT_FLOAT_EQ(form.fIcept, form.fIcept3);
  EXPECT_EQ(form.nPosOffset, 0);
}

TEST_F(RegulatorChartTest, OneCurveFixesTheLineAndDisablesTheSlider) {
  // The three regulator positions at the end of the line are all 5, which leaves nothing to slide
  // between.
  WriteAero("100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1 10 200 10 160 5 5 5\n");
  TFormPaintVR form(nullptr, false);
  ASSERT_TRUE(form.LoadChart(21, Picture(), 0, 0, 600, 30));
  EXPECT_FALSE(form.pScrollBarS->Enabled());
  EXPECT_EQ(form.pLabelMin->Caption(), "");
  // The line through the two reference points reaches row 140 at column 110, so the pressure is 50
  // + (240 - 140) = 150.
  EXPECT_DOUBLE_EQ(form.P0, 150);
  // The caller's offset is kept although the slider is disabled.
  EXPECT_EQ(form.nPosOffset, 30);
}

TEST_F(RegulatorChartTest, TheDialogReturnsThePositionTheUserSlidToAndCancelDeliversNothing) {
  WriteAero(kRegulatorAero);
  // Both dialogs' steps are queued at once; each call that opens the form uses up its own three.
  ui::TheDriver().Load(nlohmann::json::parse(R"([
    {"form": "TFormPaintVR"}, {"scroll": "pScrollBarS", "to": 75}, {"click": "pButtonOk"},
    {"form": "TFormPaintVR"}, {"scroll": "pScrollBarS", "to": 0}, {"click": "pButtonCancel"}
  ])"));
  double pressure = 0;
  std::int16_t offset = 0;
  ASSERT_EQ(ShowAeroChart("Клапан", 27, true, Picture(), 0, 0, 600, pressure, offset, 0), 1);
  // The offset counts from the reference position: 75 - 50 = 25.
  EXPECT_EQ(offset, 25);
  // Halfway up the upper section the line lies 20 rows above the middle curve, at row 80: 50 + 160
  // = 210.
  EXPECT_DOUBLE_EQ(pressure, 210);
  EXPECT_EQ(ShowAeroChart("Клапан", 27, true, Picture(), 0, 0, 600, pressure, offset, 0), 0);
  // The slider was moved to 0 before Cancel, yet the earlier 25 stays.
  EXPECT_EQ(offset, 25);
}

TEST_F(RegulatorChartTest, AMissingCharacteristicIsToldOnlyWhenTheChartWasToBeShown) {
  // Nonzero starting values make it visible that a failed call leaves both outputs alone.
  double pressure = 7;
  std::int16_t offset = 3;
  EXPECT_EQ(ShowAeroChart("Решетка", 21, false, Picture(), 0, 0, 600, pressure, offset, 0), 0);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(ShowAeroChart("Решетка", 21, true, "   ", 0, 0, 600, pressure, offset, 0), 0);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "6010");
  EXPECT_EQ(pressure, 7);
  EXPECT_EQ(offset, 3);
}

TEST_F(RegulatorChartTest, GrillesTakeARelativePressureOfAtLeastOneAndSilencersShowTheirArea) {
  WriteAero(kRegulatorAero);
  double pressure = 0, rel = 0;
  std::int16_t offset = 10;
  ASSERT_EQ(ShowAeroChartVR2("Решетка", 21, false, Picture(), 0, 0, 600, 0.0125, pressure, rel, offset, 0), 1);
  // The relative pressure came in as 0 and is raised to the minimum of 1.
  EXPECT_DOUBLE_EQ(rel, 1.0);
  EXPECT_DOUBLE_EQ(pressure, 198);
  TFormPaintVR2 grille(nullptr, false);
  grille.fRelPressure = 2;
  ASSERT_TRUE(grille.LoadChart(21, Picture(), 0, 0, 600, 0));
  grille.pEditPressDelta->SetText("12");
  // Typing takes the value over at once; the range is checked on leaving the edit.
  EXPECT_FLOAT_EQ(grille.fRelPressure, 12);
  // Stands for the value remembered on entry, which the refused 12 falls back to.
  grille.dEnterValue = 2;
  grille.pEditPressDelta->OnExit(grille.pEditPressDelta);  // out of -10 ... 10: the old value returns
  EXPECT_FLOAT_EQ(grille.fRelPressure, 2);
  EXPECT_EQ(grille.pEditPressDelta->Text(), "2");
  EXPECT_EQ(host.errors.size(), 1u);

  // Silencers start at the reference position: regulator position 0, the middle curve.
  ASSERT_EQ(ShowAeroChartKlap("Шумоглушитель", 29, false, Picture(), 0, 0, 600, pressure, 0.25f, 0), 1);
  // The middle curve meets column 110 at row 100: 50 + 140 = 190.
  EXPECT_DOUBLE_EQ(pressure, 190);
}

}  // namespace

namespace {

TEST_F(RegulatorChartTest, TheChartIsTheFourPointFormShowingOnlyItsResult) {
  WriteAero(kRegulatorAero);
  TFormPaintVR form(nullptr, false);
  TFormEditAeroPoint4& four = form;  // its points and positions are the four-point form's
  ASSERT_TRUE(form.LoadChart(21, Picture(), 400, 900, 600, 0));
  EXPECT_EQ(four.pEditSmin->Text(), "-45");
  // The points come straight from the characteristic: 10 200 is the third and 10 160 the fourth.
  EXPECT_EQ(four.nX3, 10);
  EXPECT_EQ(four.nY4, 160);
  EXPECT_FALSE(four.pGroupBox2->Parent()->Visible()) << "the regulator edits are not shown";
  form.bModified = true;
  EXPECT_TRUE(form.CloseCheck());
  EXPECT_EQ(ReadAero(), kRegulatorAero) << "a chart that only shows never writes its characteristic";

  // Large fonts: the four-point form's layout, the buttons 40 pixels left.
  const int okLeft = form.pButtonOk->Left();
  // 34 pixels exceed the 30 pixel limit that marks large fonts.
  dynamic_cast<ui::TControl*>(form.FindComponent("pPanel4"))->SetHeight(34);
  form.AdjustLayout();
  EXPECT_EQ(form.Width(), 608);
  EXPECT_EQ(form.pButtonOk->Left(), okLeft - 40);
}

}  // namespace
