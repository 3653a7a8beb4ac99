#pragma once

#include "hostapi/types.h"

// The automation document's calls about a point of the drawing: the object at it and the closed
// boundary round it. Each works on the document given, made active for the call.

namespace host {

// The object at the point (view coordinates): one passing through it, else a top-level hatch covering
// it (the one drawn last when several do), else the top-level object within the tolerance. 0 when
// there is none.
dt::reference ObjectAtPoint(dt::reference document, double x, double y, double tolerance);
// The smallest closed contour round the point among the curves of the current view and the views
// placed as it is (the parts of macros included), made as one new macro object of its pieces; 0 when
// no closed contour encloses it.
dt::reference BoundaryAroundPoint(dt::reference document, double x, double y);
// A new top-level colour fill bounded by the segments, arcs and circles of a contour object (its parts
// with it); 0 when it has none.
dt::reference FillContour(dt::reference document, std::int32_t rgb, dt::reference contour);
// The area (square model millimetres) of a hatch's outline and a point inside it; false for another
// object.
bool HatchMeasures(dt::reference object, double& area, double& x, double& y);

}  // namespace host
