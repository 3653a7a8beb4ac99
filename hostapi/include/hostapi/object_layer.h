#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

namespace dt {

// The layer number of an object (0 the default layer); -1 when there is no such object.
DT_API int ObjectLayer(reference object);
// Puts an object, and a macro object's parts with it, on a layer number (0 or more). False for an
// object that does not exist or a negative number.
DT_API bool SetObjectLayer(reference object, int layer);

}  // namespace dt
