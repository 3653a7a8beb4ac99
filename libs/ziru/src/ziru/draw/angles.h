#pragma once

#include <numbers>

namespace ziru {

// Degrees, as the drawings give their angles, in radians.
inline double DegToRad(double degrees) { return degrees * std::numbers::pi / 180; }

}  // namespace ziru
