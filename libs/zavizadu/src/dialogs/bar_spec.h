#pragma once

#include "entry/arm_items.h"
#include "hostapi/types.h"

namespace zavizadu {

// The specification objects of one bar of an element, linked to the element's object: the bar
// catalogue's work (CreateBarSpec). A stand-in that makes nothing until the catalogue does it.
void MakeBarSpecification(const CArmItem& bar, dt::reference object);

}  // namespace zavizadu
