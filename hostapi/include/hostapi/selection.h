#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The objects the user has selected in the active document. A library command started on a selected
// library object (to edit it) finds that object here.

namespace dt {

// Selects (on = true) or deselects an object; false when there is no such object.
DT_API bool SelectObject(reference object, bool on);
// The selected objects that still exist, in the order they were selected.
DT_API std::vector<reference> SelectedObjects();
DT_API void ClearSelection();

}  // namespace dt
