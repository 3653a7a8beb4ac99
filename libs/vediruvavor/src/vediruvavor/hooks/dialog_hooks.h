#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "vediruvavor/base/records.h"
#include "vediruvavor/elements/cut_code.h"
#include "vediruvavor/elements/elem_records.h"
#include "vediruvavor/equipment/fan_rows.h"
#include "vediruvavor/equipment/fire_damper_rows.h"
#include "vediruvavor/equipment/silencer_rows.h"

// Every dialog the model opens, as one registry of hooks that the library fills at its start: the
// model includes no dialog. Every element reaches its dialog through `RunDialog`, and a test puts its
// own function in the hook (and the library's back after). A hook left empty answers as Cancel does.

namespace vent {

struct DialogHooks {
  // The fittings' dialogs over an element's block, copied back only after OK. A straight duct's
  // `resultMode` comes back 3 when the user asked to measure the length in the drawing; a rectangular
  // bend tells whether the chosen smaller side exists in the other execution.
  std::function<bool(int mode, CElemData& data, int& resultMode)> conCir, conRect;
  std::function<bool(int mode, CElemData& data)> shiftCir, shiftRect, insertCir, insertRect, cirCir, cirRect,
      rectRect, turnCir, threeCir, threeRect;
  std::function<bool(int mode, CElemData& data, bool& otherExecution)> turnRect, turnSRect;
  std::function<bool(int type, int mode, CElemData& data, std::vector<fit::Cs3dL>& lengths)> cutIn;
  // The system commands' forms (102-104): the project block; the database and level of a new or
  // continued system (1 on OK; -111 when there is no system to continue); the picture menu's type.
  std::function<bool(ProjectSettings& block)> projectSettings;
  std::function<int(std::string& database, double& level)> newSystem;
  std::function<int(std::string& database, double& level, int& result)> continueSystem;
  std::function<int(int& type)> elementMenu;
  // The equipment's selection dialogs over the block and the catalogue row (the radial fan's
  // selection record). A grille and a diffuser edit the chamber they stand on too; the diffuser
  // tells which of its forms was current.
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

DialogHooks& Dialogs();

// Runs a dialog through its hook; an empty hook gives Cancel (false).
template <class Hook, class... Args>
bool RunDialog(const Hook& hook, Args&&... args) {
  return hook && hook(std::forward<Args>(args)...);
}

}  // namespace vent
