#pragma once

// Command 16: a picked joint is deleted and its requests are taken off its members, each member
// redrawn without them.
namespace girdex {

void DeleteJoint();
// Removes the requests of the type key on objects of the type that carry the joint's id (the first
// one, or all), redrawing each member they are taken from.
void RemoveJointAttrs(double jointId, double key, int objectType, bool all, bool refresh = true);

}  // namespace girdex
