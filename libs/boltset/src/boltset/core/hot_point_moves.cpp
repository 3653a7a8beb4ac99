/*
 * Turns drags of a macro's handles into changes of host object 0. A move or a turn resets
 * MacroHandle, stores the parameters and shifts the existing macro relatively, while a new
 * diameter draws a fresh macro and places it absolutely. RemakeSpcObjects works on the PlacedGroup
 * that RebuildEdited leaves behind, so it has to come after it.
 */
#include "boltset/core/hot_point_moves.h"

#include <cmath>

#include "boltset/core/config.h"
#include "boltset/core/module_state.h"
#include "boltset/core/spc_renewal.h"
#include "hostapi/objects.h"

namespace boltset {

bool EditedMacroPlaced() {
  double x = 0, y = 0, angle = 0;
  return dt::GetMacroPlacement(0, x, y, angle);
}

// The zero tests come before the division. A drag to (10, 10) gives 45 degrees and one to (10,
// -10) gives -45.
double TurnIncrement(double x, double y) {
  if (y == 0.0) return 0.0;
  if (x == 0.0) return 90.0;
  return std::atan(y / x) * 180.0 / M_PI;
}

void MoveEditedBy(TabstractThing& thing, double x, double y) {
  thing.MacroHandle = 0;
  thing.StoreParams();
  dt::SetMacroPlacement(0, x, y, 0.0, dt::kPlaceRelative);
}

void TurnEditedBy(TabstractThing& thing, double increment) {
  thing.Common().angle += increment;
  thing.MacroHandle = 0;
  thing.StoreParams();
  dt::SetMacroPlacement(0, 0, 0, increment, dt::kPlaceRelative);
}

void RebuildEdited(TabstractThing& thing) {
  double x = 0, y = 0, angle = 0;
  dt::GetMacroPlacement(0, x, y, angle);
  dt::reference group = 0;
  thing.Draw(group);
  thing.StoreParams();
  // The new macro is drawn at the origin: it goes where the edited one stands.
  dt::SetMacroPlacement(thing.MacroHandle, x, y, angle, dt::kPlaceAbsolute);
  dt::StoreTmpGroup(group);
  thing.PlacedGroup = group;
}

void RemakeSpcObjects(TabstractThing& thing) {
  if (CurrentConfig() == nullptr) return;
  RenewSpcObjects(thing, thing.PlacedGroup, SpcObjectsOf(thing.PlacedGroup));
}

bool MoveSingleHotPoint(TabstractThing& thing, double x, double y, std::int32_t index) {
  switch (index) {
    case 0: MoveEditedBy(thing, x, y); return true;
    case 1: TurnEditedBy(thing, TurnIncrement(x, y)); return true;
    case 2:
      // The drag gives a radius, so y = -12 asks for the diameter nearest 24. A zero answer skips
      // the rebuild, yet the point still counts as handled.
      if (thing.SetNearestDiameter(std::fabs(y) * 2) != 0) RebuildEdited(thing);
      return true;
    default: return false;
  }
}

}  // namespace boltset
