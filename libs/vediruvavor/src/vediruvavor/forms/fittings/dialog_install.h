#pragma once

namespace vent::fit {

// Fills the model's dialog hooks (`Dialogs()`) with the fittings' dialogs and the system commands'
// forms, and adds the fittings' texts to the library's text sources; the frame calls it when the
// library starts.
void InstallDialogs();

}  // namespace vent::fit
