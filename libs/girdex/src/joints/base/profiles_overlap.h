#pragma once

#include "hostapi/types.h"

// Whether two members of a joint come closer than a gap.
namespace girdex {

// Without `outline`, whether the two marking lines cross. With it, whether the members' drawings
// (their macros or preview groups), each widened by gap·0.5 − 0.1, meet.
bool ProfilesOverlap(dt::reference lineA, dt::reference lineB, dt::reference drawingA, dt::reference drawingB,
                     double gap, bool outline);

}  // namespace girdex
