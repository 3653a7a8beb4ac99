#pragma once

#include "utilnet/settings/archive.h"

// A point or vector of the drawing plane (mm), with the transformations library objects undergo.

namespace utilnet {

inline constexpr double kTolerance = 1e-6;

struct coord {
  double x = 0;
  double y = 0;

  coord() = default;
  coord(double px, double py) : x(px), y(py) {}

  // Equal when both coordinates differ by less than the tolerance.
  bool operator==(const coord& o) const;
  bool operator!=(const coord& o) const { return !(*this == o); }
  coord operator+(const coord& o) const { return {x + o.x, y + o.y}; }
  coord operator-(const coord& o) const { return {x - o.x, y - o.y}; }
  coord operator*(const coord& o) const { return {x * o.x, y * o.y}; }
  coord operator/(const coord& o) const { return {x / o.x, y / o.y}; }
  coord& operator+=(const coord& o) { return *this = *this + o; }
  coord& operator*=(const coord& o) { return *this = *this * o; }
  coord& operator/=(const coord& o) { return *this = *this / o; }

  // This vector, given in a frame turned by `angle` (degrees) and shifted to `origin`, in drawing
  // coordinates.
  coord LocalToGlobal(const coord& origin, double angle) const;
  void Move(const coord& offset) { *this += offset; }
  void Rotate(const coord& center, double angle);
  void Scale(const coord& center, const coord& factors);
  void Transform(const coord& offset, const coord& center, const coord& factors, double angle);
  // The mirror image about the infinite line through a and b.
  void Mirror(const coord& a, const coord& b);
  void Serialize(Archive& ar);
};

// Degree trigonometry.
double CosDeg(double angle);
double SinDeg(double angle);
double TanDeg(double angle);
double AtanDeg(double value);
// The direction from a to b, degrees (-180, 180].
double AngleOf(const coord& a, const coord& b);
double Distance(const coord& a, const coord& b);
// Distance from p to the unbounded line through a with direction `angle`.
double DistanceToLine(const coord& p, const coord& a, double angle);
// Distance from p to the bounded segment a-b.
double DistanceToSegment(const coord& p, const coord& a, const coord& b);
// Where the line through a with direction angleA meets the one through b with direction angleB;
// false for parallel lines.
bool IntersectLines(const coord& a, double angleA, const coord& b, double angleB, coord& out);

}  // namespace utilnet
