#pragma once

#include "hostapi/types.h"
#include "libkit/plane_geometry.h"

namespace dadezuvo {

// The ends of a group line's wire segment where the host has it now: a line by its end points, a cable
// object an earlier calculation laid by its placement (its start and direction; a move, turn or mirror
// keeps its length, the distance of the ends stored with it). `a` and `b` come in as the stored ends and
// stay so for any other object; false when the host has no such segment.
bool DrawnSegmentEnds(dt::reference segment, PointRec& a, PointRec& b);

}  // namespace dadezuvo
