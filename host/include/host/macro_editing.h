#pragma once

#include <functional>
#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"

// How the host runs a library to edit one of its macro objects (hostapi/macro_edit.h): the session
// runner uses it for a script's {"edit": N}, library tests to run a thing's operations as the host
// would during an edit.

namespace host {

// Runs `body` with the macro under edit: EditMacroMode answers 1 and object 0 names the macro (or
// the macro that replaced it) until the body returns or throws. Edits do not nest.
DT_API void EditMacro(dt::reference macro, const std::function<void()>& body);

// The library macro objects of the active document (top-level macros carrying a library), in
// creation order.
DT_API std::vector<dt::reference> LibraryMacros();

}  // namespace host
