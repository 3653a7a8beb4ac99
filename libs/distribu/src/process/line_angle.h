#pragma once

#include "hostapi/types.h"

namespace distribu {

// An angle brought into 0 to 360 (whole turns dropped, a negative one turned once), then one above
// 179.99999 reduced by 180: the direction of a line, either way along it.
double LineDirection(double angle);
// The direction of a segment of the active document (from its first end to its second, as a line
// direction); false for any other object.
bool LineObjectAngle(dt::reference object, double& angle);

}  // namespace distribu
