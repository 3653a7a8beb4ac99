#pragma once

#include "vediruvavor/dialogs/dlg.h"
#include "vediruvavor/dialogs/dialog_host.h"

namespace vent {

// The dialogs' host inside the library: the frame's dictionary, the host's error box and the
// library's file lookup. Installed by the frame with the library-wide objects.
void InstallDialogHost();

}  // namespace vent
