#pragma once

#include <vector>

#include "host_state.h"
#include "model/object.h"

namespace host {

// A rigid motion of the plane: a turn by `angle` degrees about `centre`, then a shift.
struct Motion {
  Pt centre;
  double angle = 0;
  double dx = 0, dy = 0;

  Pt Apply(Pt p) const;
  // A direction turns and does not shift.
  Pt ApplyVector(Pt v) const;
};

// Moves every point of the object's own record and turns its angles; parts of a macro are objects of
// their own and are moved by the caller.
void MoveObjectData(Object& object, const Motion& motion);

// The object with the reference and every part below it, wherever they live (document or a temporary
// group's pending objects), found in one pass over each store.
std::vector<Object*> ObjectsWithParts(State& state, const std::vector<dt::reference>& roots);

}  // namespace host
