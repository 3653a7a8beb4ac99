#pragma once

#include "geometry/intersect.h"
#include "geometry/primitives.h"
#include "geometry/solutions.h"

namespace geom {

// Tangent points on a circle seen from a point. Order: looking from the point towards the
// centre, the point on the right first, then the one on the left. A point on the circle gives
// itself once; a point inside the circle, or a radius not above zero, gives none.
Points2 TangentPoints(Point from, const Circle& c);

// A common tangent of two circles, by its points of contact.
struct TangentLine {
  Point onFirst;
  Point onSecond;
};

// Common tangents of two circles. Order: the outer tangents (both circles on one side), then the
// inner ones (crossing between the circles); in each pair first the one that touches the first
// circle on the right of the line from the first centre to the second, then the one on the left.
// Touching circles share one tangent at the contact point (listed as an inner tangent when they
// touch from outside, as the only outer one when one lies inside the other); nested or concentric
// circles have none. A zero radius is a point: TangentPoints is the same as the outer pair.
Solutions<TangentLine, 4> CommonTangents(const Circle& first, const Circle& second);

}  // namespace geom
