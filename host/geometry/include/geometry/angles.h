#pragma once

#include "geometry/point.h"

namespace geom {

// Angles are degrees everywhere, counter-clockwise from +x, as the host takes them.

inline constexpr double kPi = 3.14159265358979323846;

double DegToRad(double deg);
double RadToDeg(double rad);

// Exact 0 and +-1 at whole multiples of 90 degrees, so that axis-parallel geometry stays exact.
double SinD(double deg);
double CosD(double deg);
// Sine over cosine: +-infinity at odd multiples of 90 degrees, never NaN for a finite angle.
double TanD(double deg);

// Inverse functions in degrees. AsinD and AcosD clamp their argument to [-1, 1] so that a value
// just outside the range from rounding gives 90 or 0 instead of NaN.
double AtanD(double v);
double AsinD(double v);
double AcosD(double v);
// In (-180, 180]; (0, 0) gives 0.
double Atan2D(double y, double x);

// The angle brought into [0, 360).
double NormalizeAngle(double deg);

// Direction angle of a vector, in [0, 360); the zero vector gives 0.
double DirectionAngle(Point v);
// Direction angle of the line from one point to another, in [0, 360).
double DirectionAngle(Point from, Point to);

// The unit vector at an angle (exact on the axes).
Point UnitVector(double deg);

// A point turned about a centre by an angle (counter-clockwise when positive).
Point Rotate(Point p, Point centre, double deg);

// A point moved from p by a length in the direction of an angle.
Point MovePoint(Point p, double deg, double length);

}  // namespace geom
