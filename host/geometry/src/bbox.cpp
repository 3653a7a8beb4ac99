/*
 * Builds axis-parallel boxes by starting from an empty Box and adding the points where a figure
 * can be extreme. The BoundsOf functions differ only in which points they pick, and the Box tests
 * treat an empty box as containing and overlapping nothing.
 */
#include "geometry/bbox.h"

#include <algorithm>
#include <cmath>

#include "geometry/angles.h"

namespace geom {

void Box::Add(Point p) {
  min.x = std::min(min.x, p.x);
  min.y = std::min(min.y, p.y);
  max.x = std::max(max.x, p.x);
  max.y = std::max(max.y, p.y);
}

void Box::Merge(const Box& b) {
  // The corners of an empty box are not points of a figure, so they must not be added.
  if (b.empty()) return;
  Add(b.min);
  Add(b.max);
}

bool Box::Contains(Point p, double tol) const {
  return !empty() && p.x >= min.x - tol && p.x <= max.x + tol && p.y >= min.y - tol && p.y <= max.y + tol;
}

bool Box::Overlaps(const Box& b, double tol) const {
  // Touching counts, and tol is the widest gap allowed: x ranges 0..1 and 1.5..2 meet with tol
  // 0.5.
  return !empty() && !b.empty() && b.min.x <= max.x + tol && b.max.x >= min.x - tol && b.min.y <= max.y + tol &&
         b.max.y >= min.y - tol;
}

Box BoundsOf(const Segment& s) {
  Box b;
  b.Add(s.a);
  b.Add(s.b);
  return b;
}

Box BoundsOf(const Circle& c) {
  const double r = std::abs(c.radius);
  Box b;
  b.Add({c.centre.x - r, c.centre.y - r});
  b.Add({c.centre.x + r, c.centre.y + r});
  return b;
}

Box BoundsOf(const Arc& a) {
  Box b;
  b.Add(StartPoint(a));
  b.Add(EndPoint(a));
  // An arc is extreme at its ends or where it crosses an axis direction. From 45 to 135
  // counter-clockwise, only the 90 point reaches the full height.
  for (double deg : {0.0, 90.0, 180.0, 270.0})
    if (ArcContainsAngle(a, deg, 0)) b.Add(PointAtAngle(a.centre, std::abs(a.radius), deg));
  return b;
}

Box BoundsOf(const Ellipse& e) {
  Box b;
  b.Add(PointAtParameter(e, e.start));
  b.Add(PointAtParameter(e, e.end));
  // Parameters where x or y of the rotated ellipse is extreme, and the opposite ones.
  const double s = SinD(e.rotation);
  const double c = CosD(e.rotation);
  // The derivative of x is zero where tan t = -b sin r / (a cos r), that of y where tan t = b cos
  // r / (a sin r). Without rotation this gives 0 and 90.
  const double tx = Atan2D(-e.b * s, e.a * c);
  const double ty = Atan2D(e.b * c, e.a * s);
  const Arc range{e.centre, 1, e.start, e.end, e.direction};
  for (double t : {tx, tx + 180, ty, ty + 180})
    if (ArcContainsAngle(range, NormalizeAngle(t), 0)) b.Add(PointAtParameter(e, t));
  return b;
}

Box BoundsOf(std::span<const Point> points) {
  Box b;
  for (const Point& p : points) b.Add(p);
  return b;
}

}  // namespace geom
