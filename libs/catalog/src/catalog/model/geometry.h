#pragma once

namespace catalog {

inline constexpr double kTwoPi = 6.283185307179586;

struct Vector3 {
  double x = 0, y = 0, z = 0;
};

// The direction of (x, y) in radians; a vector with |x| <= 0.0001 points straight up or down (down
// for y = 0 too).
double AngleOfVector(double x, double y);
// Turns the vector about the axis (u, v, w), used as given (not made unit length).
Vector3& RotateAroundAxis(Vector3& vector, double angle, double u, double v, double w);
// Brings an angle of 2π or more below 2π; negative angles stay.
void NormalizeAngle(double& angle);

}  // namespace catalog
