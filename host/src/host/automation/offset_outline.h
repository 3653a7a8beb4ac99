#pragma once

#include "hostapi/types.h"

// The document's 50: the offset line of a curve, or of the closed chain of segments of a contour,
// macro or group, made as a contour object.

namespace host {

// Side 0: left of the running direction (a chain of segments runs counter-clockwise, so inside).
dt::reference OffsetOutline(dt::reference curve, double distance, int side);

}  // namespace host
