#pragma once

#include <cstdint>

#include "hostapi/processes.h"

// The air-flow marks of straight ducts on a plan, switched by pointing: a duct pointed at shows its
// flow in its callouts or stops showing it (highlighted while it does); anything else is refused
// with a message. Three commands of the process's menu end it with a mode for the plans.

namespace vent {

// One step of the process on the command object's process state; 1 to go on, 0 to end.
int OnFlowMarkPick(std::int16_t& state, double scale, int command, double x, double y, int dynamic);
// The exported callback: the document command object is the request's library object.
int CallBackSetPacx(int command, double* x, double* y, dt::RequestInfo* request, void* phantom, int dynamic);

}  // namespace vent
