/*
 * Points twelve hooks of the shared registry at the Run functions of the selection dialogs. It
 * opens no dialog: each hook merely stores a function address, so calling it again stores the same
 * values.
 */
#include "vediruvavor/forms/equipment/dialog_install.h"

#include "vediruvavor/hooks/dialog_hooks.h"
#include "vediruvavor/forms/equipment/axial_fan_dlg.h"
#include "vediruvavor/forms/equipment/chamber_dlg.h"
#include "vediruvavor/forms/equipment/duct_fan_dlg.h"
#include "vediruvavor/forms/equipment/fire_damper_dlg.h"
#include "vediruvavor/forms/equipment/grille_dlg.h"
#include "vediruvavor/forms/equipment/radial_fan_dlg.h"
#include "vediruvavor/forms/equipment/roof_fan_dlg.h"
#include "vediruvavor/forms/equipment/silencer_dlg.h"

namespace vent::equip {

void InstallDialogs() {
  // Must stay a reference, since assignments to a copy would never reach the registry that Dialogs
  // returns.
  DialogHooks& hooks = Dialogs();
  hooks.radialFan = &RunVentRadDlg;
  hooks.axialFan = &RunVentOsDlg;
  hooks.roofFan = &RunVentRoofDlg;
  hooks.rectDuctFan = &RunVentCnlDlg;
  hooks.roundDuctFan = &RunVentCnlDlg2;
  hooks.rectFireDamper = &RunStopFireDlg;
  hooks.roundFireDamper = &RunStopFireDlg2;
  hooks.rectSilencer = &RunSoundStopDlg;
  hooks.roundSilencer = &RunSoundStopDlg2;
  hooks.grille = &RunReshetkaDlg;
  hooks.diffuser = &RunPlaphCirDlg2;
  hooks.chamber = &RunCameraDlg;
}

}  // namespace vent::equip
