/*
 * Records hatches so that a hatch's angle is sign * part angle + offset, and moves them along with
 * their group.
 */
#include "manway/base/hatch_log.h"

#include <cmath>

#include "hostapi/objects.h"

namespace manway {

void HatchLog::Open(double angle, double partAngle, double step) {
  LoggedHatch h;
  // The nearer of the two signs wins: with a part angle of 45, a hatch at -45 gets sign -1 and
  // offset 0, one at 50 sign +1 and offset 5.
  h.sign = std::fabs(angle - partAngle) <= std::fabs(angle + partAngle) ? 1 : -1;
  h.offset = angle - h.sign * partAngle;
  h.step = step;
  hatches.push_back(h);
  open_ = true;
}

void HatchLog::Segment(double x1, double y1, double x2, double y2) {
  if (!open_ || hatches.empty()) return;
  const dt::MathPoint a = dt::PointToSheet(x1, y1), b = dt::PointToSheet(x2, y2);
  hatches.back().segments.push_back({a.x, a.y, b.x, b.y});
}

void HatchLog::Transform(double x, double y, double angle) {
  const double a = angle * 3.14159265358979323846 / 180, c = std::cos(a), s = std::sin(a);
  for (LoggedHatch& h : hatches) {
    h.offset += angle;  // the hatch's lines turn with it
    for (auto& g : h.segments)
      for (int k : {0, 2}) {
        // Both coordinates are copied first, since the new x overwrites the old one that y still
        // needs.
        const double px = g[k], py = g[k + 1];
        g[k] = px * c - py * s + x;
        g[k + 1] = px * s + py * c + y;
      }
  }
}

HatchLog*& ActiveHatchLog() {
  static HatchLog* log = nullptr;
  return log;
}

}  // namespace manway
