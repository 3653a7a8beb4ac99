/*
 * Provides the plane geometry for drawing points: trigonometry in degrees, transformations that
 * change a coord in place, and distances and intersections. Angles are converted between degrees
 * and radians only around the calls to the standard maths functions. Rotation and scaling take the
 * vector from the centre, change it and add the centre back; rotation does so through
 * LocalToGlobal.
 */
#include "utilnet/items/coord.h"
#include "libkit/plane_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace utilnet {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180.0;

}  // namespace

double CosDeg(double angle) { return std::cos(angle * kRadPerDeg); }
double SinDeg(double angle) { return std::sin(angle * kRadPerDeg); }
double TanDeg(double angle) { return std::tan(angle * kRadPerDeg); }
double AtanDeg(double value) { return std::atan(value) / kRadPerDeg; }

// Not transitive: x values 0, 0.6e-6 and 1.2e-6 match pairwise in sequence, but the first and last
// differ.
bool coord::operator==(const coord& o) const {
  return std::fabs(x - o.x) < kTolerance && std::fabs(y - o.y) < kTolerance;
}

// Turns first, then shifts: (1, 0) with angle 90 and origin (10, 5) gives (10, 6).
coord coord::LocalToGlobal(const coord& origin, double angle) const {
  const double c = CosDeg(angle), s = SinDeg(angle);
  return {origin.x + x * c - y * s, origin.y + x * s + y * c};
}

void coord::Rotate(const coord& center, double angle) { *this = (*this - center).LocalToGlobal(center, angle); }

void coord::Scale(const coord& center, const coord& factors) { *this = center + (*this - center) * factors; }

// The order matters: the offset does not move center, and the factors act along the drawing axes
// after the turn.
void coord::Transform(const coord& offset, const coord& center, const coord& factors, double angle) {
  Move(offset);
  Rotate(center, angle);
  Scale(center, factors);
}

void coord::Mirror(const coord& a, const coord& b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double len2 = dx * dx + dy * dy;
  if (len2 == 0) {
    *this = a + a - *this;  // no line: the point symmetric about a
    return;
  }
  // t is not limited to 0..1, so the foot may lie beyond a or b.
  const double t = ((x - a.x) * dx + (y - a.y) * dy) / len2;
  const coord foot(a.x + t * dx, a.y + t * dy);
  *this = foot + foot - *this;
}

void coord::Serialize(Archive& ar) {
  ar.Real(x);
  ar.Real(y);
}

double AngleOf(const coord& a, const coord& b) { return std::atan2(b.y - a.y, b.x - a.x) / kRadPerDeg; }

double Distance(const coord& a, const coord& b) { return std::hypot(b.x - a.x, b.y - a.y); }

double DistanceToLine(const coord& p, const coord& a, double angle) {
  return std::fabs(-(p.x - a.x) * SinDeg(angle) + (p.y - a.y) * CosDeg(angle));
}

double DistanceToSegment(const coord& p, const coord& a, const coord& b) {
  return libkit::DistanceToSegment(p.x, p.y, a.x, a.y, b.x, b.y);
}

bool IntersectLines(const coord& a, double angleA, const coord& b, double angleB, coord& out) {
  const double ux = CosDeg(angleA), uy = SinDeg(angleA);
  const double vx = CosDeg(angleB), vy = SinDeg(angleB);
  const double det = ux * vy - uy * vx;
  // Both directions are unit vectors, so det is the sine of the angle between them and the test
  // does not depend on distances. On false, out is left untouched.
  if (std::fabs(det) < kTolerance) return false;
  const double t = ((b.x - a.x) * vy - (b.y - a.y) * vx) / det;
  out = {a.x + t * ux, a.y + t * uy};
  return true;
}

}  // namespace utilnet
