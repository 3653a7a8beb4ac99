#pragma once

#include <array>
#include <vector>

#include "zavizadu/drawing/shape_outline.h"

// How the preview's slide sits in its window: the host draws the slide fitted by these factors, and
// the library paints its corner markers on top in the same place.
namespace zavizadu {

inline constexpr int kSlideMargin = 2;
inline constexpr double kFitFactorX = 0.973;
inline constexpr double kFitFactorY = 0.967;

struct SlideFit {
  double kx = 0, ky = 0;  // pixels per millimetre
  int ox = 0, oy = 0;     // the fitted picture's corner, counted up from the bottom
  int w = 0, h = 0;       // its size in pixels
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // the model box
};

// Fits the model box into a window of the client size. False for a box without width or height (a
// point, a line): such a slide shows only the frame.
bool FitSlide(double x1, double y1, double x2, double y2, int clientWidth, int clientHeight, SlideFit& fit);

inline constexpr int kNoMarker = -10000;
inline constexpr int kMarkerRadius = 5;
inline constexpr int kMarkerHitDistance = 6;

struct PaintedMarker {
  int index = 0;
  int x = 0, y = 0;  // centre in window coordinates
  bool selected = false;
};

// The four markers of the preview; one is the corner the element is inserted by.
class CSlideMarkers {
 public:
  void Clear();
  // Places the markers from the slide's point objects (the first four), or at the corners of the fitted
  // picture when it has none; window coordinates (y down).
  void Place(const SlideFit& fit, const std::vector<OutlinePoint>& points, int clientHeight);
  // Paints them: each kept inside the window (5 px from the left, right and top edges, 9 px above the
  // bottom) and stored there; the selected one red. A selected marker without a place gives way to
  // marker 0 when that one has one.
  std::vector<PaintedMarker> Paint(int clientWidth, int clientHeight);
  // The first marker within 6 px of the point in both directions; selected when asked.
  bool Hit(int x, int y, bool select);

  int Selected() const { return selected_; }
  void SetSelected(int index) { selected_ = index >= 0 && index < 4 ? index : 0; }
  int X(int i) const { return x_[static_cast<std::size_t>(i)]; }
  int Y(int i) const { return y_[static_cast<std::size_t>(i)]; }

 private:
  std::array<int, 4> x_{kNoMarker, kNoMarker, kNoMarker, kNoMarker};
  std::array<int, 4> y_{kNoMarker, kNoMarker, kNoMarker, kNoMarker};
  int selected_ = 0;
};

}  // namespace zavizadu
