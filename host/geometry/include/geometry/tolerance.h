#pragma once

#include <algorithm>
#include <cmath>

namespace geom {

// Lengths that differ by less than kEps times the size of the figure are taken as equal: a line
// touching a circle within it is a tangent (one point), lines whose directions differ by less than
// it are parallel (no point). The size is the largest coordinate or radius involved, at least 1 mm,
// so a drawing far from the origin keeps the same relative precision.
inline constexpr double kEps = 1e-9;

// Angle tolerance in degrees for "lies on the arc" tests.
inline constexpr double kAngleEps = 1e-7;

inline double Scale(double a) { return std::max(1.0, std::abs(a)); }
template <class... T>
double Scale(double a, T... rest) {
  return std::max(Scale(a), Scale(rest...));
}

}  // namespace geom
