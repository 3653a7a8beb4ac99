#pragma once

#include <vector>

#include "hostapi/types.h"

// Command 16: a picked joint is deleted and its requests are taken off its members, each member
// redrawn without them.
namespace girdex {

void DeleteJoint();
// Takes the requests of the joint of this id and unit type off its members, each member redrawn
// without them; a contour joint's mark leaves its contour too.
void RemoveJointRequests(double jointId, int unitType);
// Removes the requests of the type key on objects of the type that carry the joint's id (the first
// one, or all), redrawing each member they are taken from. `within`: the only objects that can carry
// them (a joint made in this command has marked none but its own members); null: the whole document.
void RemoveJointAttrs(double jointId, double key, int objectType, bool all, bool refresh = true,
                      const std::vector<dt::reference>* within = nullptr);

}  // namespace girdex
