#pragma once

#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/equipment/fire_damper_rows.h"
#include "vediruvavor/equipment/silencer_rows.h"

// The equipment's selection dialogs, as a registry of hooks that the frame fills: the equipment's
// model includes no dialog. A hook left empty answers as Cancel does, the block as it was.

namespace vent::equip {

struct EquipmentDialogHooks {
  bool (*radialFan)(int mode, CElemData& block, CParamVentRad& selection) = nullptr;
  bool (*axialFan)(int mode, CElemData& block, CRecordVentOs& row) = nullptr;
  bool (*roofFan)(int mode, CElemData& block, CRecordVentRoof& row) = nullptr;
  bool (*rectDuctFan)(int mode, CElemData& block, CRecordVentCnl& row) = nullptr;
  bool (*roundDuctFan)(int mode, CElemData& block, CRecordVentCnl2& row) = nullptr;
  bool (*rectFireDamper)(int mode, CElemData& block, CRecordSFX& row) = nullptr;
  bool (*roundFireDamper)(int mode, CElemData& block, CRecordSFX& row) = nullptr;
  bool (*rectSilencer)(int mode, CElemData& block, CSHSoundStopCom& row) = nullptr;
  bool (*roundSilencer)(int mode, CElemData& block, CSHSoundStopCom& row) = nullptr;
  // A grille and a diffuser edit the chamber they stand on too; the diffuser tells which of its
  // forms was current.
  bool (*grille)(int mode, CElemData& block, CElemData& chamberBlock) = nullptr;
  bool (*diffuser)(int mode, CElemData& block, CElemData& chamberBlock, bool& currentForm) = nullptr;
  bool (*chamber)(int mode, CElemData& block, bool withDistributor) = nullptr;
};

EquipmentDialogHooks& EquipmentDialogs();

}  // namespace vent::equip
