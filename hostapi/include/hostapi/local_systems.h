#pragma once

#include "hostapi/export.h"

// Local systems with a scale of their own along each axis, as the fittings draw a half and its mirror
// image with the same code. Dropped with DeleteMtr like any other.

namespace dt {

// Pushes the system at (x, y) turned by `angle` whose x axis is scaled by `scaleX` and y axis by
// `scaleY`: the sizes must be equal and not 0, the signs may differ (a negative one mirrors that axis).
// False without a document or for sizes that differ (the host keeps shapes: no stretching).
DT_API bool MtrScaled(double x, double y, double angle, double scaleX, double scaleY);

}  // namespace dt
