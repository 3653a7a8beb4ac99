#pragma once

#include <cmath>

#include "host/model/object.h"

namespace host {

// The point of an elliptic arc's ellipse that lies in the direction `polar` (degrees from the first
// axis) seen from the centre. The arc's angles are such directions, not the ellipse's parameter.
inline Pt EllipsePointAt(const EllipseArcData& e, double polar) {
  constexpr double kRad = 3.14159265358979323846 / 180.0;
  const double c = std::cos(polar * kRad), s = std::sin(polar * kRad);
  const double r = e.a * e.b / std::hypot(e.b * c, e.a * s);
  const double lx = r * c, ly = r * s;
  const double ca = std::cos(e.angle * kRad), sa = std::sin(e.angle * kRad);
  return {e.c.x + lx * ca - ly * sa, e.c.y + lx * sa + ly * ca};
}

// The sweep of an elliptic arc in degrees, signed by its direction: from a1 to a2 turning that way, in
// (0, 360]; equal angles make a whole turn.
inline double EllipseArcSweep(const EllipseArcData& e) {
  double sweep = e.dir >= 0 ? e.a2 - e.a1 : e.a1 - e.a2;
  sweep = std::fmod(sweep, 360.0);
  if (sweep <= 1e-9) sweep += 360.0;
  return e.dir >= 0 ? sweep : -sweep;
}

}  // namespace host
