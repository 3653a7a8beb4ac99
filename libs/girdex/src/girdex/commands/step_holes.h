#pragma once

#include <vector>

#include "girdex/base/records.h"
#include "girdex/holes/hole_layout.h"

// The step bolts of a member read back as holes (its detail view's second flange).
namespace girdex {

// One hole per step-bolt circle of the member (its id compared exactly): along from the working
// start on the marking line's direction, across scaled by `acrossScale`.
std::vector<SizeCircle> ReadStepBolts(const ProfileStruct& member, Pt workStart, double acrossScale);

}  // namespace girdex
