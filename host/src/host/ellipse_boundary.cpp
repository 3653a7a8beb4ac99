#include "host/ellipse_boundary.h"

#include <cmath>
#include <numbers>

namespace host {

std::vector<SegmentData> EllipseArcChords(const dt::EllipseArcRecord& arc, const Transform& t) {
  constexpr int kChords = 32;
  constexpr double kDeg = std::numbers::pi / 180.0;
  std::vector<SegmentData> out;
  if (!(arc.a > 0 && arc.b > 0)) return out;
  const int dir = arc.direction >= 0 ? 1 : -1;
  double sweep = std::fmod(dir * (arc.angle2 - arc.angle1), 360.0);
  if (sweep <= 0) sweep += 360.0;
  auto at = [&](double polar) {
    const double c = std::cos(polar * kDeg), s = std::sin(polar * kDeg);
    const double r = arc.a * arc.b / std::hypot(arc.b * c, arc.a * s);
    const double turn = arc.angle * kDeg;
    const double x = r * c, y = r * s;
    return t.Apply({arc.xc + x * std::cos(turn) - y * std::sin(turn), arc.yc + x * std::sin(turn) + y * std::cos(turn)});
  };
  Pt previous = at(arc.angle1);
  for (int i = 1; i <= kChords; ++i) {
    const Pt next = at(arc.angle1 + dir * sweep * i / kChords);
    out.push_back({previous, next});
    previous = next;
  }
  return out;
}

}  // namespace host
