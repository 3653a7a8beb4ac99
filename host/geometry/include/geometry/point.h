#pragma once

#include <cmath>

namespace geom {

// A point or a vector in the drawing plane, millimetres.
struct Point {
  double x = 0;
  double y = 0;

  friend constexpr bool operator==(const Point&, const Point&) = default;
};

constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
constexpr Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
constexpr Point operator*(double k, Point a) { return {a.x * k, a.y * k}; }
constexpr Point operator/(Point a, double k) { return {a.x / k, a.y / k}; }

constexpr double Dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
// z of the 3D cross product: positive when b turns counter-clockwise from a.
constexpr double Cross(Point a, Point b) { return a.x * b.y - a.y * b.x; }
// The vector turned by +90 degrees (its left normal).
constexpr Point Perp(Point a) { return {-a.y, a.x}; }

inline double Length(Point a) { return std::hypot(a.x, a.y); }
inline double Distance(Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); }
constexpr Point Midpoint(Point a, Point b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
constexpr Point Lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// The vector scaled to length 1; the zero vector stays zero.
inline Point Normalized(Point a) {
  const double len = Length(a);
  return len > 0 ? a / len : Point{};
}

}  // namespace geom
