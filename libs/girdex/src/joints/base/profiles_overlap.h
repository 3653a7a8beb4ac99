#pragma once

#include "hostapi/types.h"

// Whether two members of a joint come closer than a gap.
namespace girdex {

// Without `outline`, whether the two marking lines cross. With it, whether the members' drawings
// (their macros or preview groups), each widened by gap·0.5 − 0.1, meet.
bool ProfilesOverlap(dt::reference lineA, dt::reference lineB, dt::reference drawingA, dt::reference drawingB,
                     double gap, bool outline);
// Whether a member's drawing (its macro or preview group) comes within `reach` of the segment a-b:
// its outline widened by `reach` meets the segment.
bool DrawingNearSegment(dt::reference drawing, double ax, double ay, double bx, double by, double reach);

}  // namespace girdex
