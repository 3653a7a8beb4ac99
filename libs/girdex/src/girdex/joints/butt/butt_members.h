#pragma once

#include "girdex/base/records.h"
#include "girdex/joints/base/joint_errors.h"

// Whether the butt joint's two members can be spliced, and how the rows of a beam or channel pair
// are shifted.
namespace girdex {

// Adds 10024 (beams and channels of another size) and 10019 (flanges that do not meet). `reversed1`
// and `reversed2` tell whether each angle's flange is reversed on its marking line.
void CheckSameProfiles(const ProfileStruct& s1, const ProfileStruct& s2, bool reversed1, bool reversed2,
                       JointErrors& errors);
// The row shifts of two beams or channels whose lines end alike at the joint (both 0 otherwise).
void ButtRowShift(const ProfileStruct& s1, const ProfileStruct& s2, bool endsEqual, float (&rowShift)[2]);

}  // namespace girdex
