#pragma once

namespace vent::equip {

// Fills the equipment's hooks of the dialog registry (`Dialogs`) with the library's selection
// dialogs; the frame calls it when the library starts.
void InstallDialogs();

}  // namespace vent::equip
