/*
 * Holds the single hook registry, created on first use; the narrower accessors return its base
 * parts.
 */
#include "vediruvavor/hooks/dialog_hooks.h"

namespace vent {

DialogHooks& Dialogs() {
  static DialogHooks hooks;
  return hooks;
}

SystemDialogHooks& SystemDialogs() { return Dialogs(); }

FittingDialogHooks& FittingDialogs() { return Dialogs(); }

EquipmentDialogHooks& EquipmentDialogs() { return Dialogs(); }

}  // namespace vent
