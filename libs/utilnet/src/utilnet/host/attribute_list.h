#pragma once

#include <vector>

#include "hostapi/types.h"

namespace utilnet {

// The attributes of a type on the object (0: on every object of the active document), in the host's order.
std::vector<dt::reference> AttributesOf(dt::reference object, double type);

}  // namespace utilnet
