/*
 * Computes where the host's fitted picture lies in the window and keeps the corner markers on it.
 * FitSlide yields scale and offset, Place turns model points into window pixels, and Paint clamps
 * and stores them. Hit reads the stored places, so it matches what was painted last.
 */
#include "zavizadu/forms/slide_fitting.h"

#include <algorithm>
#include <cstdlib>

namespace zavizadu {

namespace {

// Integer parts are taken towards zero, as the window's own arithmetic does.
int Trunc(double value) { return static_cast<int>(value); }

// One coordinate above -1000 is enough; a marker without a place holds kNoMarker in both.
bool HasPlace(int x, int y) { return x > -1000 || y > -1000; }

}  // namespace

bool FitSlide(double x1, double y1, double x2, double y2, int clientWidth, int clientHeight, SlideFit& fit) {
  const double w = x2 - x1, h = y2 - y1;
  if (!(w > 0.0) || !(h > 0.0)) return false;
  const double usableW = clientWidth - 2.0 * kSlideMargin;
  const double usableH = clientHeight - 2.0 * kSlideMargin;
  if (usableW <= 0.0 || usableH <= 0.0) return false;
  fit.x1 = x1, fit.y1 = y1, fit.x2 = x2, fit.y2 = y2;
  // First guess from the box's shape alone. A 1000 x 500 box in a 204 x 104 window is fitted by
  // width: s = 0.2, ox = 2, oy = 7, w = 195, h = 97.
  bool tall = h / w >= 1.0;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const double s = tall ? usableH / h : usableW / w;
    fit.kx = kFitFactorX * s;
    fit.ky = kFitFactorY * s;
    if (tall) {
      fit.ox = Trunc((clientWidth - 2 * kSlideMargin - fit.kx * w + 1) * 0.5);
      fit.oy = kSlideMargin + 5;
    } else {
      fit.ox = kSlideMargin;
      fit.oy = kSlideMargin + Trunc((clientHeight - 2 * kSlideMargin - fit.ky * h + 1) * 0.5) + 3;
    }
    if (fit.ox >= kSlideMargin && fit.oy >= kSlideMargin) break;
    // The guess overflowed the other direction, so fit by that one. A 100 x 100 box in a 104 x 204
    // window first gets ox = -46, then by width s = 1, ox = 2 and oy = 57.
    tall = !tall;
  }
  fit.w = Trunc(fit.kx * w + 0.5);
  fit.h = Trunc(fit.ky * h + 0.5);
  return true;
}

void CSlideMarkers::Clear() {
  x_.fill(kNoMarker);
  y_.fill(kNoMarker);
}

void CSlideMarkers::Place(const SlideFit& fit, const std::vector<OutlinePoint>& points, int clientHeight) {
  Clear();
  if (!points.empty()) {
    const std::size_t n = std::min<std::size_t>(points.size(), 4);
    for (std::size_t i = 0; i < n; ++i) {
      x_[i] = Trunc(fit.ox + fit.kx * (points[i].x - fit.x1) + 0.5);
      y_[i] = Trunc(fit.oy + (points[i].y - fit.y1) * fit.ky + 0.5);
    }
  } else {
    x_ = {fit.ox, fit.ox + fit.w, fit.ox + fit.w, fit.ox};
    y_ = {fit.oy, fit.oy, fit.oy + fit.h, fit.oy + fit.h};
  }
  for (std::size_t i = 0; i < 4; ++i) {
    // The fit counts y up from the bottom, the window down from the top. Unplaced markers are
    // skipped to keep their kNoMarker value.
    if (HasPlace(x_[i], y_[i])) y_[i] = clientHeight - y_[i];
  }
}

std::vector<PaintedMarker> CSlideMarkers::Paint(int clientWidth, int clientHeight) {
  std::vector<PaintedMarker> painted;
  for (int i = 0; i < 4; ++i) {
    int at = i;
    const auto u = static_cast<std::size_t>(i);
    if (!HasPlace(x_[u], y_[u])) {
      if (i != selected_) continue;
      if (x_[0] > -5 && y_[0] > -5) {
        // Marker 0 was already added unselected in the first pass; it is added again as selected
        // and so drawn on top.
        selected_ = 0;
        at = 0;
      } else {
        continue;
      }
    }
    const auto a = static_cast<std::size_t>(at);
    // In a window 204 x 104, a marker at (2, 97) moves to (5, 95).
    int x = std::min(std::max(x_[a], kMarkerRadius), clientWidth - kMarkerRadius);
    int y = std::max(y_[a], kMarkerRadius);
    if (y + 9 >= clientHeight) y = clientHeight - 9;
    x_[a] = x;
    y_[a] = y;
    painted.push_back({at, x, y, at == selected_});
  }
  return painted;
}

bool CSlideMarkers::Hit(int x, int y, bool select) {
  for (int i = 0; i < 4; ++i) {
    const auto u = static_cast<std::size_t>(i);
    // The comparison is strict, so 5 pixels off still hits and 6 does not; where markers overlap,
    // the lowest index wins.
    if (std::abs(x_[u] - x) < kMarkerHitDistance && std::abs(y_[u] - y) < kMarkerHitDistance) {
      if (select) selected_ = i;
      return true;
    }
  }
  return false;
}

}  // namespace zavizadu
