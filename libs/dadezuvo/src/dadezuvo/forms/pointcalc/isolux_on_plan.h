#pragma once

#include <string>

#include "appbase/binding/host_binding.h"
#include "dadezuvo/settings/settings_records.h"

namespace dadezuvo {

class CPointRoomGrid;

// What the plan output of one room needs.
struct PlanOutputInput {
  appbase::DocumentDriver plan;
  CPointRoomGrid* rooms = nullptr;
  int roomIndex = -1;
  CParamCalc params;
  CCalcOptions options;
  double viewScale = 1;
  std::string normText;  // the room's normalized illuminance as the norm cell shows it
  std::string latFile;
};

// Places a surface's isolux macro (the room's frame) over the room: moved to the room's corner and
// turned with it, tagged, on the plan's current layer; with it the point grid, the wall marks and the
// norm text as the options ask. It replaces the macro placed for the room before, so a room keeps the
// last computed surface's. False when there is no macro or it cannot be moved.
bool DrawIsoluxOnPlan(const PlanOutputInput& input, dt::reference isolux, bool walls);

}  // namespace dadezuvo
