#include "fittingdlg/dialog_install.h"

#include "base/dialog_hooks.h"
#include "base/own_texts.h"
#include "fittingdlg/cut_in_dlgs.h"
#include "fittingdlg/fitting_texts.h"
#include "fittingdlg/show_dialogs.h"
#include "forms/menu_dlg.h"
#include "forms/project_cfg_dlg.h"
#include "forms/system_dlgs.h"

namespace vent::fit {

void InstallDialogs() {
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
  hooks.cutIn = &ShowCutInDlg;
  hooks.projectSettings = &vent::ShowProjectCfgDlg;
  hooks.newSystem = &vent::ShowNewSystemDlg;
  hooks.continueSystem = &vent::ShowContinueSystemDlg;
  hooks.elementMenu = &vent::ShowMenuDlg;
  AddTextSource(&FittingText);
}

}  // namespace vent::fit
