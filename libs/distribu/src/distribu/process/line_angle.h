#pragma once

#include "hostapi/types.h"

namespace distribu {

// An angle brought into 0 to 360 (whole turns dropped, a negative one turned once), then one above
// 179.99999 reduced by 180: the direction of a line, either way along it.
double LineDirection(double angle);
// The direction of a line object of the active document under the cursor (x, y): a segment (from its
// first end to its second), an infinite line, a rectangle (its first side), or within a macro object
// the one of its parts nearest the cursor (within the pick radius); false for anything else.
bool LineObjectAngle(dt::reference object, double x, double y, double& angle);

}  // namespace distribu
