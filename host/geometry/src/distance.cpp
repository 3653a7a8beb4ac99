/*
 * Projects points onto lines and segments and measures the gap, using a unit direction for lines
 * and a 0..1 parameter for segments.
 */
#include "geometry/distance.h"

#include <algorithm>
#include <cmath>

namespace geom {

double DistancePointPoint(Point a, Point b) { return Distance(a, b); }

// Positive to the left of the line's direction.
double SignedDistance(Point p, const Line& line) { return Cross(Direction(line), p - line.p); }

double DistancePointLine(Point p, const Line& line) { return std::abs(SignedDistance(p, line)); }

Point FootOnLine(Point p, const Line& line) {
  const Point u = Direction(line);
  return line.p + u * Dot(p - line.p, u);
}

double SegmentParameter(Point p, const Segment& s) {
  const Point d = s.b - s.a;
  const double len2 = Dot(d, d);
  // Coinciding ends take s.a as the nearest point and avoid dividing by zero.
  if (len2 == 0) return 0;
  return Dot(p - s.a, d) / len2;
}

Point NearestOnSegment(Point p, const Segment& s) {
  return Lerp(s.a, s.b, std::clamp(SegmentParameter(p, s), 0.0, 1.0));
}

double DistancePointSegment(Point p, const Segment& s) { return Distance(p, NearestOnSegment(p, s)); }

}  // namespace geom
