#pragma once

#include <optional>

#include "geometry/primitives.h"
#include "geometry/solutions.h"

namespace geom {

using Points2 = Solutions<Point, 2>;

// Tolerances (see tolerance.h): a tangent within kEps of the figure's size gives one point;
// parallel lines, concentric or coincident circles, zero or negative radii and zero-length
// segments give nothing. No function returns NaN for finite input.
//
// Order of two points from a circle (line-circle, circle-circle, line-arc, arc-arc): the higher
// point first; when both lie at the same height (a horizontal chord) the one with the greater x
// first. Exactly: the first point is the one the chord points to when its direction is taken in
// [0, 180) degrees, so a vertical line gives the upper point first and a horizontal line the
// right point first, whatever the line's own direction.
// Segments order their points along the segment from its first end.

// Lines through points at angles; none when parallel (or coincident).
std::optional<Point> IntersectLines(const Line& a, const Line& b);

// Two segments, ends included; none when they miss or are parallel. Collinear segments that
// overlap have no single point: see SegmentOverlap.
std::optional<Point> IntersectSegments(const Segment& a, const Segment& b);
// The common part of two collinear segments, directed like the first; none when they are not
// collinear or share no more than a point.
std::optional<Segment> SegmentOverlap(const Segment& a, const Segment& b);

// A segment and a line; none when parallel or when the line misses the segment.
std::optional<Point> IntersectSegmentLine(const Segment& s, const Line& line);

Points2 IntersectLineCircle(const Line& line, const Circle& c);
Points2 IntersectSegmentCircle(const Segment& s, const Circle& c);
Points2 IntersectCircles(const Circle& a, const Circle& b);

Points2 IntersectLineArc(const Line& line, const Arc& arc);
Points2 IntersectSegmentArc(const Segment& s, const Arc& arc);
Points2 IntersectArcCircle(const Arc& arc, const Circle& c);
Points2 IntersectArcs(const Arc& a, const Arc& b);

// Angular tolerance (degrees) for a point to count as on an arc of this radius.
double ArcAngleTolerance(const Arc& arc);

}  // namespace geom
