#pragma once

#include "hostapi/types.h"

// The automation document's calls about a point of the drawing: the object at it and the closed
// boundary round it. Each works on the document given, made active for the call.

namespace host {

// The top-level object within the tolerance of the point (view coordinates); a hatch answers for any
// point of its area too, the one drawn last when several cover it. 0 when there is none.
dt::reference ObjectAtPoint(dt::reference document, double x, double y, double tolerance);
// The smallest closed contour round the point among the curves of the document's views (the parts of
// macros included), made as one new macro object of its pieces; 0 when no closed contour encloses it.
dt::reference BoundaryAroundPoint(dt::reference document, double x, double y);

}  // namespace host
