#pragma once

#include "geometry/primitives.h"

namespace geom {

double DistancePointPoint(Point a, Point b);
// Distance from the line, positive on its left (counter-clockwise side of its direction).
double SignedDistance(Point p, const Line& line);
double DistancePointLine(Point p, const Line& line);
double DistancePointSegment(Point p, const Segment& s);

// Foot of the perpendicular from p on the line.
Point FootOnLine(Point p, const Line& line);
// The nearest point of the segment (the foot, or an end when the foot falls outside).
Point NearestOnSegment(Point p, const Segment& s);
// Parameter of the foot along the segment: 0 at a, 1 at b (a zero-length segment gives 0).
double SegmentParameter(Point p, const Segment& s);

}  // namespace geom
