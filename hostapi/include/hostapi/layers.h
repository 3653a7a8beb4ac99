#pragma once

#include <string>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Numbered layers of the active 2D document, each with a name and a state.

namespace dt {

// Makes the layer of that number (or renames and sets the state of the one there is); its reference,
// 0 without an active document.
DT_API reference CreateLayer(int number, const std::string& name, int state);

}  // namespace dt
