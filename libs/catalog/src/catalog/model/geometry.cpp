/*
 * Small angle and vector helpers, all in radians.
 */
#include "catalog/model/geometry.h"

#include <cmath>

namespace catalog {

double AngleOfVector(double x, double y) {
  constexpr double kNearlyVertical = 0.0001;
  if (std::fabs(x) <= kNearlyVertical) return y > 0 ? kTwoPi / 4 : -kTwoPi / 4;
  // Outside the near-vertical band the result lies from -π to π; (-1, 0) gives π.
  return std::atan2(y, x);
}

Vector3& RotateAroundAxis(Vector3& vector, double angle, double u, double v, double w) {
  const double s = std::sin(angle), c = std::cos(angle), t = 1 - c;
  // The old components are saved first because each result needs all three. The signs turn (1, 0,
  // 0) by π/2 about (0, 0, 1) into (0, -1, 0).
  const double x = vector.x, y = vector.y, z = vector.z;
  vector.x = x * (c + t * u * u) + y * (t * u * v + s * w) + z * (t * u * w - s * v);
  vector.y = x * (t * u * v - s * w) + y * (c + t * v * v) + z * (t * v * w + s * u);
  vector.z = x * (t * u * w + s * v) + y * (t * v * w - s * u) + z * (c + t * w * w);
  return vector;
}

void NormalizeAngle(double& angle) {
  while (angle >= kTwoPi) angle -= kTwoPi;
}

}  // namespace catalog
