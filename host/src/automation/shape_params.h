#pragma once

#include "hostapi/automation_params.h"

// The automation document's 8 on a drawn shape: its geometry into the structure of its kind.

namespace host {

struct Object;

// False when the structure is not the one of the object's kind (a segment's 11, an arc's 12, a
// circle's 20, an ellipse's 22).
bool ReadShapeParams(const Object& object, dt::automation::IParamStruct& params);

}  // namespace host
