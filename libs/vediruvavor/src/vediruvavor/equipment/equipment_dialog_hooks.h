#pragma once

#include <functional>

#include "vediruvavor/base/run_dialog.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/equipment/fire_damper_rows.h"
#include "vediruvavor/equipment/silencer_rows.h"

namespace vent {

// The equipment's selection dialogs in the registry of dialog hooks (hooks/dialog_hooks.h), over the
// block and the catalogue row (the radial fan's selection record). A grille and a diffuser edit the
// chamber they stand on too; the diffuser tells which of its forms was current.
struct EquipmentDialogHooks {
  std::function<bool(int mode, CElemData& block, equip::CParamVentRad& selection)> radialFan;
  std::function<bool(int mode, CElemData& block, equip::CRecordVentOs& row)> axialFan;
  std::function<bool(int mode, CElemData& block, equip::CRecordVentRoof& row)> roofFan;
  std::function<bool(int mode, CElemData& block, equip::CRecordVentCnl& row)> rectDuctFan;
  std::function<bool(int mode, CElemData& block, equip::CRecordVentCnl2& row)> roundDuctFan;
  std::function<bool(int mode, CElemData& block, equip::CRecordSFX& row)> rectFireDamper, roundFireDamper;
  std::function<bool(int mode, CElemData& block, equip::CSHSoundStopCom& row)> rectSilencer, roundSilencer;
  std::function<bool(int mode, CElemData& block, CElemData& chamberBlock)> grille;
  std::function<bool(int mode, CElemData& block, CElemData& chamberBlock, bool& currentForm)> diffuser;
  std::function<bool(int mode, CElemData& block, bool withDistributor)> chamber;
};

// This part of the one registry, `Dialogs()`.
EquipmentDialogHooks& EquipmentDialogs();

}  // namespace vent
