/*
 * Stateless point arithmetic passed by value, where Dir and AngleOf speak degrees and convert
 * through Radians and Degrees around the trigonometric calls.
 */
#pragma once

#include <cmath>

#include "host/model/object.h"

// Small vector arithmetic on points, for the layout.

namespace host::render {

inline constexpr double kPi = 3.14159265358979323846;

inline Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
inline Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
inline Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }
inline Pt operator-(Pt a) { return {-a.x, -a.y}; }
inline double Dot(Pt a, Pt b) { return a.x * b.x + a.y * b.y; }
inline double Length(Pt a) { return std::hypot(a.x, a.y); }
inline double Radians(double deg) { return deg * kPi / 180; }
inline double Degrees(double rad) { return rad * 180 / kPi; }
inline Pt Dir(double deg) { return {std::cos(Radians(deg)), std::sin(Radians(deg))}; }
inline Pt Perp(Pt a) { return {-a.y, a.x}; }  // turned a quarter counter-clockwise
// atan2 keeps the quadrant, so results run from -180 to 180: {0, -2} gives -90, not 270.
inline double AngleOf(Pt a) { return Degrees(std::atan2(a.y, a.x)); }
inline Pt Unit(Pt a) {
  const double l = Length(a);
  // {3, 4} becomes {0.6, 0.8}; a zero or NaN length fails the test and yields the x direction
  // instead of a division by zero.
  return l > 0 ? a * (1 / l) : Pt{1, 0};
}

}  // namespace host::render
