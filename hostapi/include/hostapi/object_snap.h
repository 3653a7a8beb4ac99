#pragma once

#include "hostapi/export.h"

namespace dt {

// Snaps a point of the current view onto the nearest line segment or arc (circles count as arcs)
// of the active document within 1 mm: the point becomes the nearest point of that object. False,
// and the point unchanged, when nothing lies that near.
DT_API bool SnapToObject(double& x, double& y);

}  // namespace dt
