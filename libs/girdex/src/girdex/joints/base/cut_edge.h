#pragma once

#include <vector>

#include "girdex/holes/hole_layout.h"
#include "hostapi/types.h"
#include "girdex/members/outline.h"

// Whether a member's holes keep 1.5 hole diameters from its cut edges (message 10062).
namespace girdex {

// Whether a circle of radius r round (x, y) meets one of the lines (a line wholly inside it does not).
bool CircleMeetsLines(double x, double y, double r, const std::vector<OutlineLine>& lines);

// The member of the marking line drawn with `end` (1 first, 2 second; 0: nothing to check) as its
// cut end: true when a circle of radius 1.5 d - 0.2 round one of its holes meets the outline.
bool CutEdgeTooClose(dt::reference markingLine, double d, int end);

}  // namespace girdex
