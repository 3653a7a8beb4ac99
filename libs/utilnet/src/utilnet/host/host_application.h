#pragma once

#include "libkit/application7_binding.h"

// The host's newer application object (the binding is the shared library's): bound on first need
// (property panels, the rebuild request) and let go when the host closes or the library unloads; a
// later need binds it again.

namespace utilnet {

// Binds the module the string table names beside the host's program.
void AttachApplication();

// Binds as AttachApplication; when none is bound, says which module is missing and answers false.
bool AttachApplicationOrSay();

// Asks the host to run the library's command 50 once the current command has ended, with the flag;
// true when the request reached the library's entry, false when no application, sheet or library
// entry took it. A failed call (no document) raises the COM error.
bool PostRebuild(bool flag);

}  // namespace utilnet
