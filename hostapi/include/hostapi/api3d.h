#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// The host's 3D programming interface, as far as libraries call it.

namespace dt {

// Ordinal 4: the 3D model a reference names (a 3D part document, given by its own reference or by a
// reference another library keeps for it); 0 when it names none.
DT_API reference Model3DOf(reference model);

}  // namespace dt
