#pragma once

#include "boltset/core/abstract_thing.h"

// What the hot points of the single things share when the host edits their macro (object 0).

namespace boltset {

// Whether the host reports a placement of the macro under edit: the moves act only then.
bool EditedMacroPlaced();
// The turn a hot point dragged to (x, y) asks for: none along the axis, a quarter turn straight up,
// else the angle of the direction.
double TurnIncrement(double x, double y);
// Moves the edited macro by (x, y) in its own frame.
void MoveEditedBy(TabstractThing& thing, double x, double y);
// Turns the edited macro about its insertion point.
void TurnEditedBy(TabstractThing& thing, double increment);
// Draws the thing anew where the edited macro stands; the new macro replaces it.
void RebuildEdited(TabstractThing& thing);
// Hot points 0 (the insertion point moves), 1 (a turn) and 2 (the diameter, from the radius
// dragged to) of a single fastener; false for another index.
bool MoveSingleHotPoint(TabstractThing& thing, double x, double y, std::int32_t index);
// After a size was dragged: the specification objects of the rebuilt thing are made anew.
void RemakeSpcObjects(TabstractThing& thing);

}  // namespace boltset
