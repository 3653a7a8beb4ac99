#include "utilnet/items/drawing_at_point.h"

#include <algorithm>
#include <cmath>

#include <vector>

#include "hostapi/object_reads.h"

namespace utilnet {

namespace {

struct Square {
  double x0, y0, x1, y1;
};

// The part of the line a-b inside the square is not empty (the line clipped to each side in turn).
bool SegmentMeets(const Square& s, const coord& a, const coord& b) {
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const auto clip = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  return clip(-dx, a.x - s.x0) && clip(dx, s.x1 - a.x) && clip(-dy, a.y - s.y0) && clip(dy, s.y1 - a.y);
}

// The ring passes through the square: the square's nearest point lies inside it, its farthest outside.
bool CircleMeets(const Square& s, const coord& c, double r) {
  const double nx = std::clamp(c.x, s.x0, s.x1) - c.x, ny = std::clamp(c.y, s.y0, s.y1) - c.y;
  const double fx = std::max(std::fabs(s.x0 - c.x), std::fabs(s.x1 - c.x));
  const double fy = std::max(std::fabs(s.y0 - c.y), std::fabs(s.y1 - c.y));
  return std::hypot(nx, ny) <= r && r <= std::hypot(fx, fy);
}

}  // namespace

std::optional<bool> DrawingMeetsSquare(dt::reference macro, const coord& centre, double side) {
  const Square s{centre.x - side / 2, centre.y - side / 2, centre.x + side / 2, centre.y + side / 2};
  const std::vector<dt::SegmentOf> segments = dt::SegmentsOf(macro);
  const std::vector<dt::CircleOf> circles = dt::CirclesOf(macro);
  if (segments.empty() && circles.empty()) return std::nullopt;
  for (const dt::SegmentOf& l : segments)
    if (SegmentMeets(s, {l.param.x1, l.param.y1}, {l.param.x2, l.param.y2})) return true;
  for (const dt::CircleOf& c : circles)
    if (CircleMeets(s, {c.param.xc, c.param.yc}, c.param.rad)) return true;
  return false;
}

}  // namespace utilnet
