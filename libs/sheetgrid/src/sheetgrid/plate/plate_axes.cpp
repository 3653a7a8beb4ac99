#include "sheetgrid/plate/plate_axes.h"

#include <cmath>

namespace sheetgrid {
namespace {

// How far a cross's middle may lie from the centre, mm, and how far from square its arms may be.
constexpr double kCentreTolerance = 0.01;
constexpr double kSquareTolerance = 1e-6;

bool MiddleAt(const dt::LineSegParam& s, double cx, double cy) {
  return std::hypot((s.x1 + s.x2) / 2 - cx, (s.y1 + s.y2) / 2 - cy) <= kCentreTolerance;
}

double Length(const dt::LineSegParam& s) { return std::hypot(s.x2 - s.x1, s.y2 - s.y1); }

Point Direction(const dt::LineSegParam& s) {
  const double l = Length(s);
  return {(s.x2 - s.x1) / l, (s.y2 - s.y1) / l};
}

}  // namespace

PlateAxes FindPlateAxes(const std::vector<dt::SegmentOf>& segments, double cx, double cy) {
  PlateAxes axes;
  for (std::size_t i = 0; i < segments.size(); ++i) {
    const dt::LineSegParam& upright = segments[i].param;
    const double l = Length(upright);
    if (!(l > 0) || !MiddleAt(upright, cx, cy)) continue;
    for (std::size_t j = i + 1; j < segments.size(); ++j) {
      const dt::LineSegParam& level = segments[j].param;
      if (!MiddleAt(level, cx, cy) || std::fabs(Length(level) - l) > kSquareTolerance * l) continue;
      const Point u = Direction(upright), v = Direction(level);
      if (std::fabs(u.x * v.x + u.y * v.y) > kSquareTolerance) continue;
      axes.upright = u;
      axes.level = v;
      axes.uprightArm = segments[i].object;
      axes.levelArm = segments[j].object;
      return axes;
    }
  }
  return axes;
}

}  // namespace sheetgrid
