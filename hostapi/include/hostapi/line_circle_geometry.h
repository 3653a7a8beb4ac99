#pragma once

#include "hostapi/export.h"
#include "hostapi/records.h"

// Fillets between a circle and a line, and a segment cut with a line. Angles in degrees.

namespace dt {

// A fillet arc: its centre, its tangent point on the line, its tangent point on the circle.
struct LineCircleCoupling {
  MathPoint centre;
  MathPoint onLine;
  MathPoint onCircle;
};

// Fillets of the given radius tangent to the circle (xc, yc, r) and the line through (x, y) at
// `angle`: up to eight, in this order. "Left" is the counter-clockwise side of the line's own
// direction.
//   1-2. centre left of the line, outside the circle (touching it from outside)
//   3-4. centre left of the line, the circles touching from inside
//   5-6. centre right of the line, outside the circle
//   7-8. centre right of the line, the circles touching from inside
// Within a pair the centres come in the order of IntersectCirLin (the higher first; on a horizontal
// line the greater x first). A pair the geometry does not allow is left out; a zero radius gives none.
DT_API int dtCouplingLineCircle(double xc, double yc, double r, double x, double y, double angle, double radius,
                                LineCircleCoupling couplings[8]);

// The segment (x1, y1)-(x2, y2) cut with the line through (x, y) at `angle`: 1 and the point, or 0
// when they do not meet (parallel, or the crossing lies off the segment).
DT_API int IntersectLinSLine(double x1, double y1, double x2, double y2, double x, double y, double angle,
                             MathPoint& point);

}  // namespace dt
