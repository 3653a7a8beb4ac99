#include <gtest/gtest.h>

#include "zavizadu/forms/slide_fitting.h"

namespace zavizadu {
namespace {

TEST(SlideFitting, WideSlidesFitTheWidthAndSquareOnesTheHeight) {
  SlideFit wide;
  ASSERT_TRUE(FitSlide(0, 0, 300, 100, 204, 154, wide));
  EXPECT_DOUBLE_EQ(wide.kx, 0.973 * 200 / 300);
  EXPECT_DOUBLE_EQ(wide.ky, 0.967 * 200 / 300);
  EXPECT_EQ(wide.ox, kSlideMargin);
  EXPECT_EQ(wide.oy, 2 + static_cast<int>((150 - wide.ky * 100 + 1) * 0.5) + 3);
  EXPECT_EQ(wide.w, static_cast<int>(wide.kx * 300 + 0.5));

  SlideFit square;
  ASSERT_TRUE(FitSlide(0, 0, 100, 100, 204, 154, square));
  EXPECT_DOUBLE_EQ(square.kx, 0.973 * 150 / 100);
  EXPECT_EQ(square.oy, kSlideMargin + 5);
  EXPECT_EQ(square.ox, static_cast<int>((200 - square.kx * 100 + 1) * 0.5));
}

TEST(SlideFitting, ATallFitThatOverflowsTheWidthTriesTheOtherWayOnce) {
  // 110 x 100 in a narrow window: scaled by the height it would be wider than the window.
  SlideFit fit;
  ASSERT_TRUE(FitSlide(0, 0, 100, 110, 104, 204, fit));
  EXPECT_DOUBLE_EQ(fit.kx, 0.973 * 100 / 100);
  EXPECT_EQ(fit.ox, kSlideMargin);
}

TEST(SlideFitting, DegenerateSlidesShowOnlyTheFrame) {
  SlideFit fit;
  EXPECT_FALSE(FitSlide(5, 5, 5, 5, 200, 150, fit));    // a point
  EXPECT_FALSE(FitSlide(0, 5, 100, 5, 200, 150, fit));  // a horizontal line
  EXPECT_FALSE(FitSlide(5, 0, 5, 100, 200, 150, fit));  // a vertical line
  EXPECT_FALSE(FitSlide(0, 0, 10, 10, 3, 3, fit));      // no room inside the margins
}

TEST(SlideMarkers, PlacedAtPointsOrAtTheFittedCorners) {
  SlideFit fit;
  ASSERT_TRUE(FitSlide(0, 0, 300, 100, 204, 154, fit));
  CSlideMarkers corners;
  corners.Place(fit, {}, 154);
  EXPECT_EQ(corners.X(0), fit.ox);
  EXPECT_EQ(corners.Y(0), 154 - fit.oy);
  EXPECT_EQ(corners.X(2), fit.ox + fit.w);
  EXPECT_EQ(corners.Y(2), 154 - fit.oy - fit.h);

  CSlideMarkers points;
  points.Place(fit, {{150, 50, 0}, {300, 0, 0}}, 154);
  EXPECT_EQ(points.X(0), static_cast<int>(fit.ox + fit.kx * 150 + 0.5));
  EXPECT_EQ(points.Y(1), 154 - static_cast<int>(fit.oy + 0.5));
  EXPECT_EQ(points.X(2), kNoMarker);
  const auto painted = points.Paint(204, 154);
  ASSERT_EQ(painted.size(), 2u);
  EXPECT_TRUE(painted[0].selected);
}

TEST(SlideMarkers, OutsideMarkersAreKeptInsideTheWindow) {
  SlideFit fit;
  fit.kx = fit.ky = 1.0;
  CSlideMarkers m;
  // Window coordinates after the flip: x -20 / y 400 (left, below), x 500 / y -7 (right, above).
  m.Place(fit, {{-20, -250, 0}, {500, 157, 0}, {100, 5, 0}}, 150);
  const auto painted = m.Paint(200, 150);
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(painted[0].x, 5);
  EXPECT_EQ(painted[0].y, 150 - 9);
  EXPECT_EQ(painted[1].x, 200 - 5);
  EXPECT_EQ(painted[1].y, 5);
  EXPECT_EQ(painted[2].y, 150 - 9);  // at y 145 the marker would reach the bottom
  // Clamped positions are stored.
  EXPECT_EQ(m.X(0), 5);
}

TEST(SlideMarkers, HitWithinSixPixelsAndFallbackToMarkerZero) {
  SlideFit fit;
  fit.kx = fit.ky = 1.0;
  CSlideMarkers m;
  m.Place(fit, {{50, 50, 0}, {100, 50, 0}}, 150);  // window (50, 100), (100, 100)
  EXPECT_TRUE(m.Hit(105, 105, true));
  EXPECT_EQ(m.Selected(), 1);
  EXPECT_FALSE(m.Hit(56, 100, true));
  EXPECT_EQ(m.Selected(), 1);

  m.SetSelected(3);  // no marker 3: marker 0 is drawn selected in its place
  const auto painted = m.Paint(200, 150);
  ASSERT_EQ(painted.size(), 3u);
  EXPECT_EQ(painted[2].index, 0);
  EXPECT_TRUE(painted[2].selected);
  EXPECT_EQ(m.Selected(), 0);
}

}  // namespace
}  // namespace zavizadu
