#pragma once

#include <string>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/holes/hole_layout.h"
#include "hostapi/types.h"

// The step bolts of a member read back as holes (its detail view's second flange), and those a copy
// of the member brought with it.
namespace girdex {

// One hole per step-bolt circle of the member (its id compared exactly) that stands on it: along
// from the working start on the marking line's direction, across scaled by `acrossScale`.
std::vector<SizeCircle> ReadStepBolts(const ProfileStruct& member, Pt workStart, double acrossScale);

// Whether a point stands on the member: along its marking line between the line's ends and across
// within its section, whichever side of the line the flange lies.
bool StandsOnMember(const ProfileStruct& member, double x, double y);

// The step bolts a member's copy brought along (copies of its source's circles, still under the
// source's id) become the copy's, `copy` holding its new id and the ends of its own line: those
// standing on the copy but not on the source (`dx`, `dy` back), and those standing on both that are
// among `copies` (what the copy tool made, when the host tells). Answers how many it took.
int AdoptCopiedStepBolts(double sourceId, const ProfileStruct& copy, double dx, double dy,
                         const std::vector<dt::reference>* copies);

}  // namespace girdex
