#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// B-spline curves by control points: Nurbs opens one, NurbsPoint adds a control point (with its
// weight), EndObj closes it. The curve is clamped to its first and last control points. Inside an
// open hatch it becomes part of the hatch's boundary. The host keeps it as the polyline that
// follows it (0.01 mm or closer).

namespace dt {

DT_API bool Nurbs(int degree, int closed, int style);
DT_API bool NurbsPoint(double x, double y, double weight);

}  // namespace dt
