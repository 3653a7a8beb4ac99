#pragma once

#include <cmath>

namespace roda {

inline constexpr double kTolerance = 0.0005;
inline constexpr double kDegree = 0.017453292519943295;  // radians
inline constexpr double kRadian = 57.29577951308232;     // degrees

// A plane point; angles in radians, counter-clockwise.
struct PlanPoint {
  double x = 0, y = 0;
  void Set(double px, double py) {
    x = px;
    y = py;
  }
  void Rotate(double a) {
    const double c = std::cos(a), s = std::sin(a);
    const double nx = x * c - y * s;
    y = x * s + y * c;
    x = nx;
  }
  void RotateAbout(const PlanPoint& p, double a) {
    x -= p.x;
    y -= p.y;
    Rotate(a);
    x += p.x;
    y += p.y;
  }
};

// Drops the fraction, then rounds halves away from zero.
int RoundToInt(double value);

// The counter-clockwise angle from vector a to vector b, in [0, 2π).
double AngleFromTo(const PlanPoint& a, const PlanPoint& b);

}  // namespace roda
