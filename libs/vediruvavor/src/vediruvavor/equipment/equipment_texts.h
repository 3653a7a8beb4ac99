#pragma once

namespace vent::equip {

// The equipment's own texts of the library's string table; nullptr for another id.
const char* EquipmentText(int id);

}  // namespace vent::equip
