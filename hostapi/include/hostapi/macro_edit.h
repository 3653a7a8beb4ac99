#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// Changing a macro object that already exists.

namespace dt {

// Opens an existing macro object again: objects drawn until EndObj become its parts. EndObj answers
// the macro's reference.
DT_API bool OpenMacro(reference macro);
// Makes an object, or every object of a group, a part of the macro (top-level objects only; a part of
// another macro stays where it is). False when the macro does not exist.
DT_API bool AddObjectToMacro(reference macro, reference objectOrGroup);

}  // namespace dt
