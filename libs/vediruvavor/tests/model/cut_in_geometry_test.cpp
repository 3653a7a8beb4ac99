/*
 * Checks the circle formulas for cut-ins against values worked out independently.
 */
#include "vediruvavor/base/cut_in_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A chord as long as the diameter or longer gives half the diameter, 100; the plain formula would
// need the root of a negative number for 300.
TEST(CutInGeometry, SegmentHeightsOfChords) {
  const double d = 200;
  for (double c : {0.0, 50.0, 120.0, 199.0}) {
    EXPECT_NEAR(vent::SegmentHeight(d, c), (d - std::sqrt(d * d - c * c)) / 2, 1e-9) << c;
  }
  EXPECT_NEAR(vent::SegmentHeight(d, 200), 100, 1e-9);
  EXPECT_NEAR(vent::SegmentHeight(d, 300), 100, 1e-9);
}

// The near side of the circle shortens the length: 300 - √(100² - 50²), about 213.4.
TEST(CutInGeometry, LengthsAlongXTakeTheNearSideOfTheCircle) {
  const auto flat = vent::CalcCutInLengths(0, 200, 100, 300);
  EXPECT_NEAR(flat[0], 200, 1e-9);
  EXPECT_NEAR(flat[2], 300 - std::sqrt(100.0 * 100 - 50 * 50), 1e-9);
  EXPECT_NEAR(flat[3], 200 * std::sqrt(2.0) / 2, 1e-9);
  EXPECT_NEAR(flat[4], 0, 1e-9);
  const auto turned = vent::CalcCutInLengths(45, 200, 100, 300);
  EXPECT_NEAR(turned[0], 200 * std::cos(M_PI / 4), 1e-9);
  EXPECT_NEAR(turned[5], 50 * std::sin(M_PI / 4), 1e-9);
}

}  // namespace
