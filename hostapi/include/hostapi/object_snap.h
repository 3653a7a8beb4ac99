#pragma once

#include "hostapi/export.h"

namespace dt {

// Snaps a point of the current view onto the nearest line segment or arc (circles count as arcs)
// of the active document within 1 mm of the current view, where they stand on the sheet (the views a
// pick looks in, FindObjectNear): the point becomes the nearest point of that object, in the current
// view's numbers. False, and the point unchanged, when nothing lies that near.
DT_API bool SnapToObject(double& x, double& y);

}  // namespace dt
