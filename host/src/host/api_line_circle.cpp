#include <cmath>

#include "hostapi/geometry.h"
#include "hostapi/line_circle_geometry.h"

namespace dt {
namespace {

constexpr double kTouch = 1e-9;

// The point of the circle (c, r) nearest to p (the ray from c through p), or the opposite one.
MathPoint OnCircleToward(MathPoint c, double r, MathPoint p, bool toward) {
  const double dx = p.x - c.x, dy = p.y - c.y;
  const double d = std::hypot(dx, dy);
  if (d < kTouch) return {c.x + r, c.y};
  const double k = (toward ? r : -r) / d;
  return {c.x + dx * k, c.y + dy * k};
}

}  // namespace

int dtCouplingLineCircle(double xc, double yc, double r, double x, double y, double angle, double radius,
                         LineCircleCoupling couplings[8]) {
  if (radius <= 0 || r < 0) return 0;
  const double ux = CosD(angle), uy = SinD(angle);
  int n = 0;
  for (const double side : {1.0, -1.0}) {
    // The centres lie on the line moved by the fillet radius to this side.
    const double ox = x - uy * radius * side, oy = y + ux * radius * side;
    const double reaches[2] = {r + radius, std::fabs(r - radius)};
    for (int inner = 0; inner < 2; ++inner) {
      if (inner == 1 && reaches[1] < kTouch) continue;  // equal radii: no inner fillet
      MathPoint centres[2] = {};
      const int count = IntersectCirLin(xc, yc, reaches[inner], ox, oy, angle, centres);
      for (int i = 0; i < count; ++i) {
        const MathPoint o = centres[i];
        const MathPoint foot = PerpendicularFoot(o.x, o.y, x, y, angle);
        // From outside the touching point lies toward the fillet; inside a larger fillet it lies away.
        const bool toward = inner == 0 || r > radius;
        couplings[n++] = {o, foot, OnCircleToward({xc, yc}, r, o, toward)};
      }
    }
  }
  return n;
}

int IntersectLinSLine(double x1, double y1, double x2, double y2, double x, double y, double angle,
                      MathPoint& point) {
  const double ux = CosD(angle), uy = SinD(angle);
  const double sx = x2 - x1, sy = y2 - y1;
  const double den = sx * uy - sy * ux;
  if (std::fabs(den) < 1e-12) return 0;
  // (x1, y1) + t s lies on the line: ((p - q) x u) = 0.
  const double t = ((x - x1) * uy - (y - y1) * ux) / den;
  if (t < -kTouch || t > 1 + kTouch) return 0;
  point = {x1 + t * sx, y1 + t * sy};
  return 1;
}

}  // namespace dt
