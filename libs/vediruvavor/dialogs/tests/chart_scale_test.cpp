/*
 * Checks the arithmetic behind the charts without any form: calibration and conversions of
 * ChartScale, zoom steps, flow limits, and reading and writing of the characteristic line.
 * Expected values are mostly worked out from LinearPoints, the two-point calibration that several
 * tests change in one detail to reach a refusal.
 */
#include "vediruvavor/dialogs/chart_scale.h"

#include <gtest/gtest.h>

#include <climits>
#include <sstream>

namespace {

using namespace vent::dialogs;

// Pixel rows count downwards, so the higher pressure of point 2 has the smaller y.
AeroCalibration LinearPoints() {
  AeroCalibration c;
  c.zx1 = 100, c.zy1 = 50, c.x1 = 10, c.y1 = 240;
  c.zx2 = 1100, c.zy2 = 250, c.x2 = 210, c.y2 = 40;
  c.linear = true;
  return c;
}

TEST(ChartScale, LinearCalibrationThroughTwoPoints) {
  ChartScale s;
  ASSERT_TRUE(s.Calibrate(LinearPoints()));
  EXPECT_FLOAT_EQ(s.slopeX, 5);
  // The flow at pixel 0: 100 - 10 · 5 = 50.
  EXPECT_EQ(s.offX, 50);
  EXPECT_FLOAT_EQ(s.slopeY, 1);
  EXPECT_EQ(s.offY, 40);
  EXPECT_EQ(s.PixelToFlow(110), 600);
  EXPECT_DOUBLE_EQ(s.PixelToPressure(140), 150);
  EXPECT_EQ(s.FlowToPixel(600), 110);
  EXPECT_EQ(s.PressureToPixel(150), 140);
  s.zoom = 2;
  EXPECT_EQ(s.FlowToPixel(600), 220);
  EXPECT_EQ(s.PressureToPixel(150), 280);
}

TEST(ChartScale, RefusesPointsThatCannotCalibrate) {
  ChartScale s;
  AeroCalibration c = LinearPoints();
  c.x2 = c.x1;
  EXPECT_FALSE(s.Calibrate(c));
  c = LinearPoints();
  c.y2 = c.y1;
  EXPECT_FALSE(s.Calibrate(c));
  c = LinearPoints();
  c.linear = false;
  // Logarithmic axes accept one shared column, as the next test shows, but not two points on the
  // same pixel.
  c.x2 = c.x1, c.y2 = c.y1;
  EXPECT_FALSE(s.Calibrate(c));
}

TEST(ChartScale, LogarithmicCalibrationRoundTripsAndMovesASharedColumn) {
  AeroCalibration c;
  c.zx1 = 100, c.zy1 = 1000, c.x1 = 0, c.y1 = 0;
  c.zx2 = 10000, c.zy2 = 10, c.x2 = 200, c.y2 = 200;
  ChartScale s;
  ASSERT_TRUE(s.Calibrate(c));
  // Pixel 100 is halfway, so on logarithmic axes it reads the geometric mean: √(100 · 10000) =
  // 1000 for flow and √(1000 · 10) = 100 for pressure. The tolerances allow for whole-pixel and
  // float rounding.
  EXPECT_NEAR(static_cast<double>(s.PixelToFlow(100)), 1000, 30);
  EXPECT_NEAR(s.PixelToPressure(100), 100, 5);
  c.x2 = c.x1;
  EXPECT_TRUE(s.Calibrate(c));
}

TEST(ChartScale, ConversionsClampToTheIntegerRange) {
  ChartScale s;
  s.linear = true;
  s.slopeX = 1e30f;
  // The product is about 1e33; converting that to int without a clamp would be undefined.
  EXPECT_EQ(s.PixelToFlow(1000), INT_MAX);
  EXPECT_EQ(s.PixelToFlow(-1000), INT_MIN);
  EXPECT_EQ(ClampTrunc(-2.7L), -2);
}

TEST(ChartScale, ZoomStepsLabelsAndIndex) {
  EXPECT_EQ(ZoomIndex(1.0f), 10);
  EXPECT_EQ(ZoomLabel(1.0f), "1.0");
  float z = 1.0f;
  for (int i = 0; i < 3; ++i) z = ZoomBy(z, 1);
  EXPECT_EQ(ZoomLabel(z), "1.6");
  for (int i = 0; i < 20; ++i) z = ZoomBy(z, 1);
  EXPECT_FLOAT_EQ(z, 3.0f);
  EXPECT_EQ(ZoomIndex(z), 0);
  EXPECT_FLOAT_EQ(ZoomBy(z, -20), 1.0f);
}

TEST(ChartScale, LimitedModeKeepsTheFlowWithinTheDeviation) {
  // The limits are 1000 · (1 - 0.2) = 800 and 1000 · (1 + 0.8) = 1800.
  EXPECT_EQ(ClampFlow(100, 1000, -0.2f, 0.8f), 800);
  EXPECT_EQ(ClampFlow(5000, 1000, -0.2f, 0.8f), 1800);
  EXPECT_EQ(ClampFlow(900, 1000, -0.2f, 0.8f), 900);
  // Pressure follows the square of the flow ratio: 100 · 0.8² = 64.
  EXPECT_NEAR(NetworkPressure(800, 1000, 100), 64, 1e-3);
}

TEST(AeroFile, ReadsTheBasePartAndTheRegulatorExtension) {
  std::istringstream in("100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1 30 60 -60000 90 5 5 5\n");
  const auto base = ReadAeroBase(in);
  ASSERT_TRUE(base);
  EXPECT_TRUE(base->linear);
  EXPECT_EQ(base->x2, 210);
  EXPECT_FLOAT_EQ(base->zy2, 250);
  // Continues in the same stream right after the linear flag. The coordinate -60000 is out of
  // range and becomes -1, which makes the extension incomplete, and three equal positions count as
  // none.
  const auto reg = ReadAeroRegulator(in);
  ASSERT_TRUE(reg);
  EXPECT_EQ(reg->x4, -1);
  EXPECT_EQ(reg->y4, 90);
  EXPECT_FALSE(reg->complete);
  EXPECT_FALSE(reg->HasPositions());
}

TEST(AeroFile, ShortOrDamagedFilesGiveNoCalibration) {
  // In turn: nothing, too few numbers, a letter among the pixels, and a pixel value too large to
  // be one.
  for (const char* text : {"", "100 50 1100", "100 50 1100 250 0 0 0 0 10 x 210 40 0 0 0 0 1",
                           "100 50 1100 250 0 0 0 0 10 1e20 210 40 0 0 0 0 1"}) {
    std::istringstream in(text);
    EXPECT_FALSE(ReadAeroBase(in)) << text;
  }
  std::istringstream twoPoint("100 50 1100 250 0 0 0 0 10 240 210 40 0 0 0 0 0");
  ASSERT_TRUE(ReadAeroBase(twoPoint));
  EXPECT_FALSE(ReadAeroRegulator(twoPoint));
}

TEST(AeroFile, WritesTheLineAsTheChartsDoAndRefusesNonNumbers) {
  AeroTexts t{"100", "50", "1100", "250", "10", "240", "210", "40", true};
  EXPECT_EQ(*AeroLine(t, nullptr), "100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1\n");
  // An empty text and a lone minus are written as 0, whereas the letter O in "5O" below refuses
  // the whole line.
  AeroRegulatorTexts r{"30", "60", "-1", "-1", "", "-", "", false};
  EXPECT_EQ(*AeroLine(t, &r), "100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1 30 60 -1 -1 0 0 0\n");
  r.regulatorOn = true;
  r.smax = "45";
  EXPECT_EQ(*AeroLine(t, &r), "100  50  1100  250  0  0  0  0  10  240  210  40  0  0  0  0  1 30 60 -1 -1 0 0 45\n");
  t.zy1 = "5O";
  EXPECT_FALSE(AeroLine(t, nullptr));
  // What is written reads back.
  t.zy1 = "50";
  std::istringstream back(*AeroLine(t, nullptr));
  ASSERT_TRUE(ReadAeroBase(back));
}

}  // namespace
