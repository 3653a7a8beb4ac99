#pragma once

#include "hostapi/types.h"

namespace manway {

// Sets a frame at (x, y) turned by `angle` and applies it to a drawn group: the group is turned about
// the origin, then moved.
void TransformGroup(dt::reference group, double x, double y, double angle);

}  // namespace manway
