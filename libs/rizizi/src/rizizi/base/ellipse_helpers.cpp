/*
 * Computes points, tangents, crossings and arcs of ellipses, mostly by dividing x and y by the
 * semi-axes so that the ellipse becomes a unit circle. Callers give directions from the centre,
 * which are turned into the ellipse's parameter before a point is worked out. For an ellipse
 * without positive semi-axes the list functions return an empty list and drawing returns 0.
 */
#include "rizizi/base/ellipse_helpers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hostapi/draw.h"
#include "rizizi/base/polyline_crossings.h"

namespace rizizi {
namespace {

constexpr double kRadToDeg = 180 / std::numbers::pi;

// fmod keeps the sign of its argument, so -90 stays -90 and needs 360 added to become 270.
double Normal360(double a) {
  a = std::fmod(a, 360);
  return a < 0 ? a + 360 : a;
}

// The ellipse's parameter (degrees) of the point in direction `angle`.
double ParameterOf(const AxisEllipse& e, double angle) {
  // The point at parameter t is (a cos t, b sin t), so tan t is a/b times the tangent of the
  // angle: with a = 2, b = 1 and 45 degrees, t is about 63.4.
  const double t = std::atan2(e.a * std::sin(angle / kRadToDeg), e.b * std::cos(angle / kRadToDeg)) * kRadToDeg;
  return Normal360(t);
}

dt::MathPoint AtParameter(const AxisEllipse& e, double t) {
  return {e.c.x + e.a * std::cos(t / kRadToDeg), e.c.y + e.b * std::sin(t / kRadToDeg)};
}

}  // namespace

dt::MathPoint AxisEllipse::AtDirection(double angle) const { return AtParameter(*this, ParameterOf(*this, angle)); }

double AxisEllipse::DirectionOf(dt::MathPoint p) const { return Normal360(std::atan2(p.y - c.y, p.x - c.x) * kRadToDeg); }

std::vector<dt::MathPoint> TangentPoints(const AxisEllipse& e, dt::MathPoint from) {
  if (!e.Valid()) return {};
  // In the system where the ellipse is the unit circle.
  const double u = (from.x - e.c.x) / e.a, v = (from.y - e.c.y) / e.b;
  const double d2 = u * u + v * v;
  if (d2 <= 1) return {};
  const double root = std::sqrt(d2 - 1);
  std::vector<dt::MathPoint> out;
  // For a unit circle seen from (2, 0), d2 is 4 and the two signs give (0.5, 0.87) and (0.5,
  // -0.87).
  for (const double sign : {1.0, -1.0}) {
    const double x = (u - sign * v * root) / d2, y = (v + sign * u * root) / d2;
    out.push_back({e.c.x + e.a * x, e.c.y + e.b * y});
  }
  return out;
}

std::vector<dt::MathPoint> CrossLine(const AxisEllipse& e, dt::MathPoint p1, dt::MathPoint p2) {
  if (!e.Valid()) return {};
  const double x0 = (p1.x - e.c.x) / e.a, y0 = (p1.y - e.c.y) / e.b;
  const double dx = (p2.x - p1.x) / e.a, dy = (p2.y - p1.y) / e.b;
  // Quadratic in t for the point p1 + t (p2 - p1); t is not held to 0..1, so crossings outside the
  // segment count too.
  const double A = dx * dx + dy * dy, B = 2 * (x0 * dx + y0 * dy), C = x0 * x0 + y0 * y0 - 1;
  if (A == 0) return {};
  const double disc = B * B - 4 * A * C;
  if (disc < 0) return {};
  const double r = std::sqrt(disc);
  std::vector<dt::MathPoint> out;
  // A is positive here, so the smaller t comes first; a zero root means the line touches at one
  // point.
  for (const double t : {(-B - r) / (2 * A), (-B + r) / (2 * A)}) {
    out.push_back({p1.x + t * (p2.x - p1.x), p1.y + t * (p2.y - p1.y)});
    if (r == 0) break;
  }
  return out;
}

std::vector<dt::MathPoint> CrossEllipses(const AxisEllipse& first, const AxisEllipse& second) {
  std::vector<dt::MathPoint> out;
  if (!first.Valid() || !second.Valid()) return out;
  // The sign of the second ellipse's equation along the first one changes at each crossing.
  auto f = [&](double t) {
    const dt::MathPoint p = AtParameter(first, t);
    const double u = (p.x - second.c.x) / second.a, v = (p.y - second.c.y) / second.b;
    return u * u + v * v - 1;
  };
  const int steps = 720;
  double t0 = 0, f0 = f(0);
  for (int i = 1; i <= steps; ++i) {
    const double t1 = 360.0 * i / steps, f1 = f(t1);
    // Zero counts as inside, so a crossing that falls exactly on a sample is taken in one step and
    // not again in the next.
    if ((f0 <= 0) != (f1 <= 0)) {
      double lo = t0, hi = t1, flo = f0;
      for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2, fm = f(mid);
        if ((fm <= 0) == (flo <= 0)) {
          lo = mid;
          flo = fm;
        } else {
          hi = mid;
        }
      }
      out.push_back(AtParameter(first, (lo + hi) / 2));
    }
    t0 = t1;
    f0 = f1;
  }
  return out;
}

std::vector<dt::MathPoint> EllipseArcPoints(const AxisEllipse& e, double a1, double a2, int dir, double step) {
  std::vector<dt::MathPoint> out;
  if (!e.Valid()) return out;
  const double t1 = ParameterOf(e, a1);
  double t2 = ParameterOf(e, a2);
  // On a circle, 350 to 10 sweeps 20 degrees counter-clockwise but -340 clockwise.
  double sweep = dir > 0 ? Normal360(t2 - t1) : -Normal360(t1 - t2);
  // Ends such as 0 and 360 coincide and give a zero sweep; as the angles differ, a full turn is
  // meant.
  if (sweep == 0 && Normal360(a1) == Normal360(a2) && a1 != a2) sweep = dir > 0 ? 360 : -360;
  const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / step)));
  for (int i = 0; i <= n; ++i) out.push_back(AtParameter(e, t1 + sweep * i / n));
  return out;
}

dt::reference DrawEllipseArc(const AxisEllipse& e, double a1, double a2, int dir, int style) {
  if (!e.Valid()) return 0;
  // Two angles 360 apart, in either order, make a closed ellipse, so dir plays no part.
  if (std::fabs(std::fabs(a2 - a1) - 360) < 1e-9) return dt::Ellipse(e.c.x, e.c.y, e.a, e.b, 0, style);
  return DrawPolylineOf(EllipseArcPoints(e, a1, a2, dir), false, style);
}

}  // namespace rizizi
