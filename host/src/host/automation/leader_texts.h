#pragma once

#include "host/model/object.h"
#include "hostapi/automation.h"

namespace host {

// The leader text of a structure 60 drawn where objects go now (the document's 113): a tip at its
// first branch's end, a shelf from properties 1-2, its text lines; 0 when it names no branch.
dt::reference DrawLeaderText(const dt::automation::IParamStruct& leader);
// A leader object read back into a structure 60 (the document's 8 on object type 20); false for
// another object or structure.
bool ReadLeaderText(const Object& object, dt::automation::IParamStruct& leader);

}  // namespace host
