/*
 * Places a point on a segment or polyline with a tolerance of 0.1, and converts between cut sizes
 * and their ratio to the bolt diameter.
 */
#include "girdex/joints/simple/simple_geometry.h"
#include "libkit/plane_geometry.h"

#include <algorithm>
#include <cmath>

namespace girdex {
namespace {

constexpr double kCoincide = 0.1;
constexpr double kRatioLow = 1.5, kRatioHigh = 2.0;

bool Same(PlanePoint a, PlanePoint b) { return std::fabs(a.x - b.x) <= kCoincide && std::fabs(a.y - b.y) <= kCoincide; }

double DistanceToSegment(PlanePoint p, PlanePoint a, PlanePoint b) {
  return libkit::DistanceToSegment(p.x, p.y, a.x, a.y, b.x, b.y);
}

}  // namespace

PointPlace PointOnLine(PlanePoint p, PlanePoint a, PlanePoint b) {
  if (DistanceToSegment(p, a, b) > kCoincide) return PointPlace::Off;
  return Same(p, a) || Same(p, b) ? PointPlace::AtEnd : PointPlace::Inside;
}

SegmentHit PolylineSegmentAt(const std::vector<PlanePoint>& points, PlanePoint p) {
  const int n = static_cast<int>(points.size());
  if (n < 2) return {};
  auto tryAt = [&](int i) {
    SegmentHit hit{PointOnLine(p, points[i], points[i + 1]), i, std::hypot(p.x - points[i].x, p.y - points[i].y)};
    return hit;
  };
  // At a vertex shared by two segments the first hit wins: with four points, vertex 1 gives the
  // end of segment 0, but vertex 2 gives segment 2 at distance 0.
  if (SegmentHit last = tryAt(n - 2); last.place != PointPlace::Off) return last;
  for (int i = 0; i <= n - 3; ++i)
    if (SegmentHit hit = tryAt(i); hit.place != PointPlace::Off) return hit;
  return {};
}

double ShownCutRatio(double size, double d) {
  // Keeps a zero diameter out of the division below.
  if (d <= 0) return kRatioLow;
  return std::clamp(size / d, kRatioLow, kRatioHigh);
}

// Whole sizes only: 17 × 1.5 = 25.5 is stored as 25.
float CutSizeOf(double d, double ratio) { return static_cast<float>(std::trunc(d * ratio)); }

}  // namespace girdex
