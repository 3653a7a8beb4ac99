/*
 * Drives the chart form through its public controls and checks what the user would see: values
 * under the mouse, zoom, entry of reference points, saving and the limited flow mode. Most tests
 * write a characteristic beside the fixture's picture, set sPicturePath and call LoadPicture,
 * which calibrates the form from that file. The same linear calibration serves nearly all of them,
 * so the expected numbers can be compared from test to test.
 */
#include "vediruvavor/dialogs/chart_form.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "chart_fixture.h"
#include "vediruvavor/dialogs/dialog_host.h"
#include "platform/paths.h"

namespace {

using namespace chart_fixture;

namespace fs = std::filesystem;
using vent::dialogs::TFormPaint;

TEST_F(ChartFormTest, ALinearChartReadsItsValuesUnderTheMouse) {
  // The line holds flow and pressure of both points (100, 50 and 1100, 250), then after four zeros
  // their pixels (10, 240 and 210, 40), and ends with 1 for linear axes. That is 1000 / 200 = 5
  // flow units per pixel.
  WriteAero("100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n");
  TFormPaint form(nullptr);
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  EXPECT_TRUE(form.bCalibrated);
  EXPECT_TRUE(form.pButtonOk->Enabled());
  EXPECT_FLOAT_EQ(form.scale.slopeX, 5);
  EXPECT_EQ(form.scale.offY, 40);
  const int draws = form.nPictureDraws;
  form.MouseMoved(110, 140);
  form.MouseMoved(111, 141);
  EXPECT_EQ(form.pEditZXc->Text(), "605");
  // Pixel 110 reads 110 · 5 + 50 = 600, and the pressure is 50 + (240 - 140) = 150.
  form.MouseMoved(110, 140);
  EXPECT_EQ(form.pEditZXc->Text(), "600");
  EXPECT_EQ(form.pEditZYc->Text(), "150");
  // The cross-hair follows the mouse without stretching the picture again.
  EXPECT_EQ(form.nPictureDraws, draws);
  EXPECT_EQ(form.nPictureLoads, 1);
  form.ImageClick(110, 140);
  EXPECT_EQ(form.pEditWorkInput->Text(), "600");
  EXPECT_EQ(form.pEditPresInput->Text(), "150");
}

TEST_F(ChartFormTest, ZoomStepsAndLimits) {
  WriteAero("100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n");
  TFormPaint form(nullptr);
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  EXPECT_EQ(form.pLabelScale3->Caption(), "1.0");
  for (int i = 0; i < 3; ++i) form.pButtonMoreScale->Click();
  EXPECT_EQ(form.pLabelScale3->Caption(), "1.6");
  // Ten steps already lead from 1.0 to 3.0 and three were taken above, so the last ones check that
  // the limit holds.
  for (int i = 0; i < 10; ++i) form.Zoom(1);
  EXPECT_FLOAT_EQ(form.scale.zoom, 3.0f);
  EXPECT_FALSE(form.pButtonMoreScale->Enabled());
  form.pButton1_1Scale->Click();
  EXPECT_EQ(form.nScaleIndex, 10);
}

TEST_F(ChartFormTest, WithoutACharacteristicTheUserEntersTheReferencePoints) {
  TFormPaint form(nullptr);
  EXPECT_FALSE(form.FindPicture("fan.jpg", 3));  // the picture is not where the chart looks
  // Found in the numbered folder of the database's characteristics, without a file beside it.
  WriteJpeg(root / "db" / "Sample_AERO" / "3" / "grille.jpg", 250, 250);
  // False means that no characteristic was found, yet the picture's path is still stored, as the
  // next check shows.
  EXPECT_FALSE(form.FindPicture("grille.jpg", 3));
  EXPECT_EQ(platform::NormalizePath(form.sPicturePath), (root / "db" / "Sample_AERO" / "3" / "grille.jpg").string());
  EXPECT_FALSE(form.FindPicture("   ", 3));
  // LoadPicture alone accepts it and starts point entry.
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  EXPECT_TRUE(form.pButtonEnter->Down());
  EXPECT_FALSE(form.pButtonOk->Enabled());
  form.pRadioBtnLin->SetChecked(true);
  form.scale.linear = true;
  // The values are typed before the clicks because the second click completes the calibration,
  // which needs them.
  for (auto [edit, text] : {std::pair{form.pEditZX1, "100"}, std::pair{form.pEditZY1, "50"},
                            std::pair{form.pEditZX2, "1100"}, std::pair{form.pEditZY2, "250"}})
    edit->SetText(text);
  // The first click fixes point 1 and moves the form on to waiting for point 2; the second fixes
  // point 2 and frees the chart.
  form.ImageClick(10, 240);
  EXPECT_EQ(form.nChartMode, vent::dialogs::kWaitPoint2);
  form.ImageClick(210, 40);
  EXPECT_TRUE(form.bCalibrated);
  EXPECT_TRUE(form.pButtonOk->Enabled());
  EXPECT_EQ(form.nChartMode, vent::dialogs::kChartFree);
  ASSERT_TRUE(form.SaveAero());
  std::ifstream in(root / "charts" / "fan.aer");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1");
}

TEST_F(ChartFormTest, PointsInOneColumnFailWithAMessageAndBadValuesAreNotWritten) {
  // Both points lie at x = 10, so no flow scale can be derived. LoadPicture still succeeds, as the
  // picture itself is fine, but the form stays uncalibrated and reports one error.
  WriteAero("100  50  1100  250  0  0  0  0  10  240  10  40  0  0  0  0  1\n");
  TFormPaint form(nullptr);
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  EXPECT_FALSE(form.bCalibrated);
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_EQ(host.errors[0], "Ошибка ввода данных");
  // The last character is the letter O, not a zero, so the text is no number and the save must
  // leave the file as it was.
  form.pEditZY1->SetText("5O");
  EXPECT_FALSE(form.SaveAero());
  std::ifstream in(root / "charts" / "fan.aer");
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, "100  50  1100  250  0  0  0  0  10  240  10  40  0  0  0  0  1");
}

// The calibration is replaced by rename: a second name of the old file keeps the old line (a
// truncating write would change it) and no temporary is left.
TEST_F(ChartFormTest, ASavedCalibrationReplacesTheOldFileWhole) {
  const std::string old = "100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n";
  WriteAero(old);
  fs::create_hard_link(root / "charts" / "fan.aer", root / "old.aer");
  TFormPaint form(nullptr);
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  // Makes the host answer yes when asked a question, so that saving over the existing file goes
  // ahead.
  host.replace = true;
  form.pEditZX2->SetText("1200");
  ASSERT_TRUE(form.SaveAero());
  auto firstLine = [](const fs::path& p) {
    std::ifstream in(p);
    std::string line;
    std::getline(in, line);
    return line;
  };
  EXPECT_EQ(firstLine(root / "charts" / "fan.aer"), "100  50  1200  250  0  0  0  0  10  240  210  40  0  0  0  0  1");
  EXPECT_EQ(firstLine(root / "old.aer") + "\n", old);
  for (const auto& entry : fs::directory_iterator(root / "charts"))
    EXPECT_FALSE(entry.path().filename().string().starts_with(".")) << entry.path();
}

TEST_F(ChartFormTest, TheLimitedModeHoldsTheFlowBetweenTheDeviations) {
  WriteAero("100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n");
  TFormPaint form(nullptr);
  form.sPicturePath = Picture();
  ASSERT_TRUE(form.LoadPicture());
  form.SetWorkingPoint(600, 150);
  form.SetLimit();
  EXPECT_EQ(form.nChartMode, vent::dialogs::kChartLimited);
  // Pixel 0 would read a flow of 50; the lower limit is 600 · (1 - 0.2) = 480.
  form.MouseMoved(0, 10);  // left of Qmin = 480
  EXPECT_EQ(form.pEditZXc->Text(), "480");
  // A working point without pressure cannot hold the limited mode, so the form ends up free.
  form.SetWorkingPoint(600, 0);
  form.SetLimit();
  EXPECT_EQ(form.nChartMode, vent::dialogs::kChartFree);
}

}  // namespace
