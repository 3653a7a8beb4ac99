#pragma once

namespace vent::equip {

// Fills the equipment's dialog hooks (`EquipmentDialogs`) with the library's selection dialogs; the
// frame calls it when the library starts.
void InstallDialogs();

}  // namespace vent::equip
