#pragma once

#include "hostapi/export.h"

// The host's undo recording: a library turns it off while a command draws phantoms and stores its
// object, so that the command undoes as one step.

namespace dt {

// 0 turns recording off, any other value on again (traced).
DT_API void EnableUndo(int on);
DT_API bool UndoEnabled();

}  // namespace dt
