#pragma once

#include "hostapi/types.h"

// A joint macro deleted with the host's delete takes its requests off its members, as command 16
// does. The host tells of each deleted object before the deletion, when its joint row can still be
// read, and after it, when every object of the selection has gone.
namespace girdex {

// Keeps the joint row of a joint macro about to go (any other object is passed over).
void JointMacroGoing(dt::reference object);
// The kept joint of the object that went: its requests go, unless another joint macro still holds
// its id (a copy and its source share one until the copy is edited).
void JointMacroGone(dt::reference object);
// Drops the joints kept of a deletion the host will tell no more of (the sink's advice taken back).
void ForgetGoingJoints();

}  // namespace girdex
