#include "vediruvavor/base/cut_in_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "vediruvavor/base/vent_helpers.h"

namespace vent {
namespace {

struct Pt {
  double x = 0, y = 0;
};

Pt Polar(Pt p, double angle, double length) {
  Pt q;
  PolarPoint(p.x, p.y, angle, length, q.x, q.y);
  return q;
}

// The intersection of the line from `start` in direction `angle` with the circle about the
// origin nearer the start; the start itself when the line misses.
Pt NearerIntersection(Pt start, double angle, double radius) {
  const double a = angle * std::numbers::pi / 180.0;
  const double ux = std::cos(a), uy = std::sin(a);
  const double b = start.x * ux + start.y * uy;
  const double c = start.x * start.x + start.y * start.y - radius * radius;
  const double disc = b * b - c;
  if (disc < 0) return start;
  const double root = std::sqrt(disc);
  const double t1 = -b - root, t2 = -b + root;
  const double t = std::fabs(t1) <= std::fabs(t2) ? t1 : t2;
  return {start.x + t * ux, start.y + t * uy};
}

}  // namespace

std::array<double, 6> CalcCutInLengths(double angle, double diameter, double width, double distance) {
  const Pt origin;
  const double radius = diameter / 2;
  const Pt p1 = Polar(origin, angle, distance);
  const Pt p2 = Polar(p1, angle + 90, 0.35 * width);
  const Pt p3 = Polar(p1, angle + 90, 0.5 * width);
  const Pt p4 = NearerIntersection(p1, angle + 180, radius);
  const Pt p5 = NearerIntersection(p2, angle + 180, radius);
  // A branch as wide as the duct touches it: the line is a tangent.
  const Pt p6 = std::fabs(diameter - width) > 0.1 ? NearerIntersection(p3, angle + 180, radius)
                                                  : Polar(origin, angle + 90, 0.5 * width);
  return {std::fabs(p1.x - p4.x), std::fabs(p2.x - p5.x), std::fabs(p3.x - p6.x),
          diameter * std::numbers::sqrt2 / 2, std::fabs(p1.x - p2.x), std::fabs(p1.x - p3.x)};
}

double SegmentHeight(double diameter, double chord) {
  chord = std::min(chord, diameter);
  const auto r = CalcCutInLengths(0, diameter, chord, 2 * diameter);
  return r[2] - r[0];
}

}  // namespace vent
