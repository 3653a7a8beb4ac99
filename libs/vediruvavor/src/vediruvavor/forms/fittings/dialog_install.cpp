/*
 * Connects the model to the dialogs: it stores the address of each show function in the shared
 * hook table, through which the model can open a dialog without including its form.
 */
#include "vediruvavor/forms/fittings/dialog_install.h"

#include "vediruvavor/hooks/dialog_hooks.h"
#include "vediruvavor/base/own_texts.h"
#include "vediruvavor/forms/fittings/cut_in_dlgs.h"
#include "vediruvavor/base/fitting_texts.h"
#include "vediruvavor/forms/fittings/show_dialogs.h"
#include "vediruvavor/forms/menu_dlg.h"
#include "vediruvavor/forms/project_cfg_dlg.h"
#include "vediruvavor/forms/system_dlgs.h"

namespace vent::fit {

void InstallDialogs() {
  // Taken by reference, so the assignments land in the shared table itself and replace what a hook
  // held before.
  DialogHooks& hooks = Dialogs();
  hooks.conCir = &ShowConCirDlg;
  hooks.conRect = &ShowConRectDlg;
  hooks.shiftCir = &ShowShiftCirDlg;
  hooks.shiftRect = &ShowShiftRectDlg;
  hooks.insertCir = &ShowInsertCirDlg;
  hooks.insertRect = &ShowInsertRectDlg;
  hooks.cirCir = &ShowCirCirDlg;
  hooks.cirRect = &ShowCirRectDlg;
  hooks.rectRect = &ShowRectRectDlg;
  hooks.turnCir = &ShowTurnCirDlg;
  hooks.turnRect = &ShowTurnRectDlg;
  hooks.turnSRect = &ShowTurnSRectDlg;
  hooks.threeCir = &ShowThreeCirDlg;
  hooks.threeRect = &ShowThreeRectDlg;
  // One hook serves both cut-ins, since the function takes the type, 18 or 19, as its first
  // argument.
  hooks.cutIn = &ShowCutInDlg;
  hooks.projectSettings = &vent::ShowProjectCfgDlg;
  hooks.newSystem = &vent::ShowNewSystemDlg;
  hooks.continueSystem = &vent::ShowContinueSystemDlg;
  hooks.elementMenu = &vent::ShowMenuDlg;
  AddTextSource(&FittingText);
}

}  // namespace vent::fit
