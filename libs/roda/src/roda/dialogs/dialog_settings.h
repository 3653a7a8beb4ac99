#pragma once

#include "roda/app/library_settings.h"

namespace roda {

// The library's settings as the dialogs show and edit them (the hatch and door-type names, the text
// heights, the help file, the room dialog's place): those of the frame's context, handed over when the
// library loads.
void UseDialogSettings(LibrarySettings& settings);
LibrarySettings& DialogSettings();

}  // namespace roda
