#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/records.h"

// Finding the object a user points at, and reading the points an object is made of.

namespace dt {

// The top-level object nearest to the point (current view coordinates) within the distance, where they
// stand on the sheet: of the current view, an active view (state word 0) placed as it is, or a view
// placed elsewhere that is not set aside (each looked at where the point lies in it; of equals the
// current view's); 0 when none. Segments, arcs, circles, curves, polylines, points and leaders (position
// leaders too) are found.
DT_API reference FindObjectNear(double x, double y, double distance);
// A library that asks for many objects near points in a row (a rebuild looks at every end of every
// object) keeps the host's spatial index of the drawn objects open meanwhile: FindObjectNear then asks
// the index (kept as objects are added, made anew after any other change of geometry) and answers
// what the scan over every object would. The calls nest; each Begin wants its End.
DT_API void BeginPickIndex();
DT_API void EndPickIndex();
// Candidates for what lies at a point (view coordinates) of the active document, from the host's
// spatial index: every object, parts of macros too, whose picking box comes within the distance of the
// point, and the macros and groups that own each up to the top; each once, in no order. What is
// measured everywhere is among them. A caller tests each exactly; one that would otherwise walk
// thousands of objects for those at one point asks this instead.
DT_API std::vector<reference> ObjectsNear(double x, double y, double distance);
// The host's pick aperture in the current view's units: 2 mm of paper at the view's scale.
DT_API double PickAperture();
// The view holding an object; 0 when there is no such object.
DT_API reference ObjectView(reference object);
// The points an object is given by, in view coordinates: a segment's two ends, a curve's or
// polyline's points, a point. False for other objects.
DT_API bool ObjectPoints(reference object, std::vector<MathPoint>& points);

}  // namespace dt
