#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

namespace dt {

// ClearRegion over every object of the active document, as if its top-level objects were gathered
// into a temporary group first (which takes a reference, as that group did). False without a
// document, for an unknown outline or mode.
DT_API bool ClearRegionOfDocument(reference outline, int mode);

}  // namespace dt
