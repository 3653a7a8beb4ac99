#pragma once

#include "hostapi/application7.h"

// The host's newer application object: bound on first need (property panels, the rebuild request)
// and let go when the host closes or the library unloads; a later need binds it again.

namespace utilnet {

// Binds once from dtAPI7.dll beside the host's program; a missing module or export leaves it unbound.
// A failed query of the application interface raises the COM error, except for a lacking interface.
void AttachApplication();
// The bound application; null when none.
dt::app7::IApplication* HostApplication();
void ReleaseApplication();

// Binds as AttachApplication; when none is bound, says which module is missing and answers false.
bool AttachApplicationOrSay();

// Asks the host to run the library's command 50 once the current command has ended, with the flag;
// true when the request reached the library's entry, false when no application, sheet or library
// entry took it. A failed call (no document) raises the COM error.
bool PostRebuild(bool flag);

}  // namespace utilnet
