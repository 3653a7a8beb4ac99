#pragma once

#include <vector>

#include "host/refs.h"
#include "hostapi/types.h"

// What the object calls share with macro editing.

namespace host {

// Object 0 of the macro calls: the macro under edit (0 outside an edit).
dt::reference EditedMacroOr(dt::reference macro);
// Objects just stored into the document during an edit: a macro among them replaces the edited one.
void ReplaceEditedMacro(const std::vector<ObjectRef>& stored);

}  // namespace host
