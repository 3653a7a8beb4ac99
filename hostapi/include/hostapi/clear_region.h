#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// Clearing a region: the closed regions that an outline's segments, arcs, circles and curves
// enclose are cut out of a group's segments, arcs, circles, curves and hatches (their parts inside
// macros included). What is left of an object stays an object of the same kind, owner and style.

namespace dt {

inline constexpr int kClearInside = 1, kKeepInside = 0;

// outline: an object or a group. mode 1 clears the inside, mode 0 keeps only the inside (trims the group
// to the outline). False for unknown references or modes.
DT_API bool ClearRegion(reference group, reference outline, int mode);

}  // namespace dt
