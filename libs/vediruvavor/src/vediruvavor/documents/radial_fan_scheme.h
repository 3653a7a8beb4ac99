#pragma once

#include "vediruvavor/elements/elem_records.h"

namespace vent {

// The radial fan's symbol on the axonometric scheme, from its record: the line between its
// connections, the outlet's mouth, the spiral casing about the inlet and the inlet's circle. Drawn in
// the main line style into whatever is open.
void DrawRadFanScheme(const CElemData& r);

}  // namespace vent
