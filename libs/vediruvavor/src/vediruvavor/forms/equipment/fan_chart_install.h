#pragma once

namespace vent::equip {

// Installs the fan chart form as the fan dialogs' characteristics chart; called where the library starts.
void InstallFanChart();

}  // namespace vent::equip
