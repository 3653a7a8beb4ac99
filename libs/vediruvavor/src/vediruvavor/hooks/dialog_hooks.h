#pragma once

#include "vediruvavor/base/system_dialog_hooks.h"
#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/equipment/equipment_dialog_hooks.h"

// Every dialog the model opens, as one registry of hooks that the library fills at its start: the
// model includes no dialog. Each floor of the model declares its own part with its own types and
// reaches it through its accessor (`SystemDialogs`, `FittingDialogs`, `EquipmentDialogs`), always the
// part of this one object; every element calls its dialog through `RunDialog`. The forms fill it and
// a test puts its own function in a hook (and the library's back after). A hook left empty answers
// as Cancel does.

namespace vent {

struct DialogHooks : SystemDialogHooks, FittingDialogHooks, EquipmentDialogHooks {};

DialogHooks& Dialogs();

}  // namespace vent
