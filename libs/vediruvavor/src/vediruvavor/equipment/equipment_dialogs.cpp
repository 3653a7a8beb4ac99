/*
 * Keeps one hook table, created on first call and shared by reference.
 */
#include "vediruvavor/equipment/equipment_dialogs.h"

namespace vent::equip {

EquipmentDialogHooks& EquipmentDialogs() {
  static EquipmentDialogHooks hooks;
  return hooks;
}

}  // namespace vent::equip
