#pragma once

#include "hostapi/types.h"

// Whether two members of a joint come closer than a gap.
namespace girdex {

// Without `outline`, whether the two marking lines cross. With it, whether the members' outlines,
// each widened by gap·0.5 − 0.1, meet (cross, or one holds the other).
bool ProfilesOverlap(dt::reference lineA, dt::reference lineB, double gap, bool outline);
// Whether the member of the marking line, its outline widened by `reach`, meets the segment a-b.
bool MemberNearSegment(dt::reference line, double ax, double ay, double bx, double by, double reach);

}  // namespace girdex
