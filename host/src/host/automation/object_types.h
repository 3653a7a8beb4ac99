#pragma once

#include "host/model/object.h"
#include "hostapi/automation_params.h"

// The automation object's object types and parameter structures over the host's objects.

namespace host {

// The automation type of a host object code, and the host code the iterator walks for an automation type.
int AutomationTypeOf(int hostCode);
int HostCodeOf(int automationType);

// An object's parameters into the structure of its type; false for another structure or an object
// without one.
bool ReadObjectParams(const Object& object, dt::automation::IParamStruct& params);
// The style from the structure of its type; false for another structure.
bool WriteObjectStyle(Object& object, const dt::automation::IParamStruct& params);

}  // namespace host
