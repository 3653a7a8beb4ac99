/*
 * Rounds doubles to int within the int range and measures the turn between two vectors.
 */
#include "roda/geometry/plan_point.h"

#include <cmath>
#include <limits>

namespace roda {

int RoundToInt(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // Clamped before the cast, since casting an out-of-range double to int is undefined.
  if (value >= kMax) return std::numeric_limits<int>::max();
  if (value <= kMin) return std::numeric_limits<int>::min();
  int whole = static_cast<int>(value);
  const double fraction = value - whole;
  if (fraction >= 0.5) ++whole;
  if (fraction <= -0.5) --whole;
  return whole;
}

double AngleFromTo(const PlanPoint& a, const PlanPoint& b) {
  constexpr double kFullTurn = 2 * 3.14159265358979323846;
  // Directions of 170 and -170 degrees differ by -340, which one added turn makes 20.
  double angle = std::atan2(b.y, b.x) - std::atan2(a.y, a.x);
  while (angle < 0) angle += kFullTurn;
  while (angle >= kFullTurn) angle -= kFullTurn;
  return angle;
}

}  // namespace roda
