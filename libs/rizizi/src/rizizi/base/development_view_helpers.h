#pragma once

#include "rizizi/base/dimension_helpers.h"

// Small things the views of the tees, the elbow and the transition piece share.

namespace rizizi {

// A dimension that shows the host's measured value with the suffix mark (and the diameter sign).
DimOptions MeasuredDim(bool diameter = false);

// The host's own value, nothing added.
inline DimOptions HostValueDim() { return DimOptions{}; }

// A view scale that can divide: 1 for 0.
inline double DivisibleScale(double scale) { return scale > 0 ? scale : 1; }

// Area of a group's closed contour with the wait cursor shown while the host computes it.
double GroupAreaWithWaitCursor(dt::reference group);

}  // namespace rizizi
