#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// Reflecting drawn objects in a line, in place or as a copy.

namespace dt {

// Reflects an object (a macro with its parts) or a group's objects in the line through (x1, y1) and
// (x2, y2), given in the current local system; arcs run the other way round. With `copy` the
// originals stay and reflected copies are made, joining the open macro object and groups as new
// objects would. Answers the reflected object: the object itself or its copy; for a group the group
// itself, or with `copy` the last copy made. 0 for an unknown object, an empty group copied, or two
// equal points.
DT_API reference SymmetryObj(reference objectOrGroup, double x1, double y1, double x2, double y2, bool copy);

}  // namespace dt
