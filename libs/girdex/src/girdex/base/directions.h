#pragma once

#include "hostapi/types.h"

namespace girdex {

// A direction (degrees) that decides a side: a line's direction or a stored angle, brought within
// one turn [0, 360) and, within rounding of a quarter turn, made that quarter. A line the host turned
// in steps past a full turn ends a few last bits off the one turned once to the same place; a
// vertical or horizontal line then still reads the same way, and so lands on the same side.
double SteadyDirection(double degrees);

// The turn (degrees) on the sheet of the view that holds the object (the current view for none); 0
// in the system view. A text laid upright for the sheet takes its direction plus this turn.
double ViewTurn(dt::reference object);

}  // namespace girdex
