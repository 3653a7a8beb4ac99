#pragma once

#include <memory>

#include "hostapi/types.h"

// The factory of command objects, the stored command of a library object and the rebuild of the
// marked ones: what the commands share, beneath the dispatcher.

namespace utilnet {

class CBaseItem;

// The active document is a sheet or a fragment.
bool DocumentAccepted();
// The command object of a command on an object (0: a new one); none for a command that makes none.
std::unique_ptr<CBaseItem> CreateItem(int command, dt::reference object);
// The command stored with a library object of this library, or -1 (also when it differs from an
// expected command other than -1).
int GetObjectCommand(dt::reference object, int expected);
void RebuildLibraryObjects();

}  // namespace utilnet
