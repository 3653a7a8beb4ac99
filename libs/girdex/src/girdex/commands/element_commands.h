#pragma once

#include "hostapi/types.h"

// Commands that work on joints and members already in the drawing.
namespace girdex {

// Command 59: a new joint with the parameters of a picked joint.
void JointBySample();
// After a member was edited: every joint holding the member of the marking line is rebuilt around
// it, each once; a joint whose block is damaged or whose members are gone is left as it is.
void RebuildLinkedJoints(dt::reference markingLine);
// Command 56: step bolts along a picked marking line.
void StepBoltsCommand();
// Command 61: a joint's designation leader moved to a new shelf.
void EditJointDesignationCommand();
// A joint macro the host mirrored or turned: its leader's shelf runs to the side of its line it ran
// to before (the host carries the leader's points, not its shelf's side). False when nothing changed.
bool KeepJointShelfSide(dt::reference macro);

}  // namespace girdex
