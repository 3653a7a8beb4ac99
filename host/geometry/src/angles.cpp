/*
 * Does trigonometry in degrees with exact results at the quarter turns, where radians would leave
 * rounding noise. SinD and CosD reduce their angle through NormalizeAngle first, and the vector
 * functions below build on them, so exactness carries through to points.
 */
#include "geometry/angles.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace geom {

double DegToRad(double deg) { return deg * (kPi / 180.0); }
double RadToDeg(double rad) { return rad * (180.0 / kPi); }

// The result lies in [0, 360): -90 gives 270 and 450 gives 90. NaN and infinity give 0.
double NormalizeAngle(double deg) {
  if (!std::isfinite(deg)) return 0;
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  // fmod of a tiny negative angle rounds up to exactly 360.
  if (r >= 360.0) r -= 360.0;
  return r;
}

double SinD(double deg) {
  const double r = NormalizeAngle(deg);
  if (r == 0 || r == 180) return 0;
  if (r == 90) return 1;
  if (r == 270) return -1;
  return std::sin(DegToRad(r));
}

double CosD(double deg) {
  const double r = NormalizeAngle(deg);
  if (r == 90 || r == 270) return 0;
  if (r == 0) return 1;
  if (r == 180) return -1;
  return std::cos(DegToRad(r));
}

double TanD(double deg) {
  const double c = CosD(deg);
  const double s = SinD(deg);
  // CosD returns exactly 0 at 90 and 270, which makes this test work; they give plus and minus
  // infinity.
  if (c == 0) return s > 0 ? std::numeric_limits<double>::infinity() : -std::numeric_limits<double>::infinity();
  return s / c;
}

double AtanD(double v) {
  if (v == 0) return 0;
  if (v == 1) return 45;
  if (v == -1) return -45;
  return RadToDeg(std::atan(v));
}

double AsinD(double v) {
  // A ratio that rounding pushed just past 1 gives 90 here instead of NaN.
  v = std::clamp(v, -1.0, 1.0);
  if (v == 1) return 90;
  if (v == -1) return -90;
  if (v == 0) return 0;
  if (v == 0.5) return 30;
  if (v == -0.5) return -30;
  return RadToDeg(std::asin(v));
}

double AcosD(double v) {
  v = std::clamp(v, -1.0, 1.0);
  if (v == 1) return 0;
  if (v == -1) return 180;
  if (v == 0) return 90;
  if (v == 0.5) return 60;
  if (v == -0.5) return 120;
  return RadToDeg(std::acos(v));
}

double Atan2D(double y, double x) {
  // The zero vector gets angle 0. Catching y == 0 also makes a negative zero with x < 0 give 180,
  // not -180.
  if (y == 0) return x < 0 ? 180 : 0;
  if (x == 0) return y > 0 ? 90 : -90;
  if (y == x) return x > 0 ? 45 : -135;
  if (y == -x) return x > 0 ? -45 : 135;
  return RadToDeg(std::atan2(y, x));
}

double DirectionAngle(Point v) { return NormalizeAngle(Atan2D(v.y, v.x)); }

double DirectionAngle(Point from, Point to) { return DirectionAngle(to - from); }

Point UnitVector(double deg) { return {CosD(deg), SinD(deg)}; }

Point Rotate(Point p, Point centre, double deg) {
  const double c = CosD(deg);
  const double s = SinD(deg);
  const Point d = p - centre;
  // Quarter turns add no trigonometric error: (1, 0) about the origin by 90 becomes exactly (0,
  // 1).
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

Point MovePoint(Point p, double deg, double length) { return p + UnitVector(deg) * length; }

}  // namespace geom
