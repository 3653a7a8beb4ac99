#pragma once

#include <vector>

#include "girdex/holes/hole_layout.h"
#include "hostapi/types.h"

// A member's outline as one closed contour, and that contour widened, for the joints' clearance
// checks.
namespace girdex {

class Profile;

// The corners of a laid-out member's outline in the drawing, in order round it: the flange edge,
// the far end, the back, the near end (a straight member's end cuts included). Pieces of the path
// that do not meet (a cut-out reaching an end) are joined straight.
std::vector<Pt> OutlinePolygon(const Profile& profile);

// The member's outline as one contour in a new group; with d not 0 the group holds instead the
// closed equidistant of that contour at d outside it (inside for a negative d). 0 when the member
// has no outline.
dt::reference ProfileOutlineOffset(const Profile& profile, double d);

}  // namespace girdex
