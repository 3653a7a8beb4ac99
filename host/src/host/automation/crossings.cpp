/*
 * Finds where circles and segments meet and tests whether a point lies on an arc. The crossing
 * functions take whole circles, so their points still need OnArc when the curve is an arc; its
 * angles are in degrees.
 */
#include "host/automation/crossings.h"

#include <cmath>

namespace host {
namespace {

constexpr double kTolerance = 1e-9;
constexpr double kAngleTolerance = 1e-7;  // degrees
constexpr double kPi = 3.14159265358979323846;

double Normal(double degrees) {
  // fmod keeps the sign, so -30 needs the added turn to become 330.
  double a = std::fmod(degrees, 360.0);
  if (a < 0) a += 360.0;
  return a;
}

}  // namespace

std::vector<std::pair<double, double>> CircleCircleCrossings(double x1, double y1, double r1, double x2, double y2,
                                                             double r2) {
  const double dx = x2 - x1, dy = y2 - y1, d = std::hypot(dx, dy);
  // Circles with one centre give no points, even when they coincide.
  if (d < kTolerance || d > r1 + r2 + kTolerance || d < std::fabs(r1 - r2) - kTolerance) return {};
  // Centres (0, 0) and (8, 0) with both radii 5 give a = 4 and h = 3: points (4, 3) and (4, -3).
  const double a = (r1 * r1 - r2 * r2 + d * d) / (2 * d);
  const double h2 = r1 * r1 - a * a;
  const double mx = x1 + a * dx / d, my = y1 + a * dy / d;
  // Touching circles give one point; rounding may leave h2 just below zero.
  if (h2 <= kTolerance * kTolerance) return {{mx, my}};
  const double h = std::sqrt(h2);
  return {{mx - h * dy / d, my + h * dx / d}, {mx + h * dy / d, my - h * dx / d}};
}

std::vector<std::pair<double, double>> SegmentCircleCrossings(double x1, double y1, double x2, double y2, double xc,
                                                              double yc, double r) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double a = dx * dx + dy * dy;
  if (a < kTolerance * kTolerance) return {};
  const double fx = x1 - xc, fy = y1 - yc;
  const double b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - r * r;
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return {};
  std::vector<std::pair<double, double>> points;
  const double root = std::sqrt(disc);
  for (const double t : disc == 0 ? std::vector<double>{-b / (2 * a)}
                                  : std::vector<double>{(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
    if (t >= -kTolerance && t <= 1 + kTolerance) points.emplace_back(x1 + t * dx, y1 + t * dy);
  }
  return points;
}

bool OnArc(double xc, double yc, double from, double to, int dir, double x, double y) {
  const double angle = Normal(std::atan2(y - yc, x - xc) * 180.0 / kPi);
  double start = Normal(from), end = Normal(to);
  // A clockwise arc from 90 to 0 covers the same points as a counterclockwise one from 0 to 90.
  if (dir < 0) std::swap(start, end);
  double sweep = Normal(end - start);
  if (sweep < kAngleTolerance) sweep = 360.0;  // a full circle
  const double at = Normal(angle - start);
  // A point a hair before the start wraps to almost 360, hence the second test.
  return at <= sweep + kAngleTolerance || at >= 360.0 - kAngleTolerance;
}

}  // namespace host
