#pragma once

#include "hostapi/export.h"
#include "hostapi/records.h"

namespace dt {

// A point of the sheet in the current local system (set with Mtr): the inverse of PointToSheet.
// Without a local system the point comes back unchanged.
DT_API MathPoint PointToLocal(double x, double y);

}  // namespace dt
