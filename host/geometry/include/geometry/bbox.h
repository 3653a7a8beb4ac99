#pragma once

#include <limits>
#include <span>

#include "geometry/primitives.h"

namespace geom {

// Axis-parallel bounding box; empty until a point is added.
struct Box {
  Point min{std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
  Point max{-std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};

  bool empty() const { return min.x > max.x; }
  double width() const { return empty() ? 0 : max.x - min.x; }
  double height() const { return empty() ? 0 : max.y - min.y; }
  void Add(Point p);
  void Merge(const Box& b);
  // True when the point lies inside or on the box widened by tol.
  bool Contains(Point p, double tol = 0) const;
  bool Overlaps(const Box& b, double tol = 0) const;
};

Box BoundsOf(const Segment& s);
Box BoundsOf(const Circle& c);
// The ends and every extreme point (0, 90, 180, 270 degrees) the arc passes.
Box BoundsOf(const Arc& a);
// The ends of an elliptic arc and the extremes of the rotated ellipse that it passes.
Box BoundsOf(const Ellipse& e);
Box BoundsOf(std::span<const Point> points);

}  // namespace geom
