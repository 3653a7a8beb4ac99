#pragma once

#include "hostapi/export.h"
#include "hostapi/records.h"

// Turning points and cutting a circle with a segment. Angles in degrees, counter-clockwise.

namespace dt {

// Turns the point (x, y) about (xc, yc) by `angle`, in place.
DT_API void Rotate(double& x, double& y, double xc, double yc, double angle);
// A segment and a circle: 0..2 points, ordered along the segment from its first end (a segment that
// only touches the circle gives one).
DT_API int IntersectLinSCir(double x1, double y1, double x2, double y2, double xc, double yc, double radius,
                            MathPoint points[2]);

}  // namespace dt

namespace dt {

// Where a point lies against the closed outline made by the curves of a contour, macro or group
// (segments, arcs and circles, the parts of macros and contours included): 2 inside, 1 on a curve
// (within 0.001), 0 outside or when the object holds no curve.
inline constexpr int kPointOutside = 0;
inline constexpr int kPointOnContour = 1;
inline constexpr int kPointInside = 2;
DT_API int PointInContour(reference contour, double x, double y);

}  // namespace dt
