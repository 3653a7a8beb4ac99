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
