#pragma once

#include <string>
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
DT_API int SelectionCount();

// Stores the current selection as a group of the active document under `name` (a group of that
// document stored earlier under that name is forgotten, its objects kept) and answers that group; 0
// when nothing is selected. The name is the document's: it is saved and read back with the group.
// ClearGroup releases it.
DT_API reference StoreSelection(const std::string& name);
// The active document's group last stored under `name`, a reopened drawing's too; 0 when none is.
DT_API reference NamedGroup(const std::string& name);

// Fills a group. Mode 1 takes the top-level objects that lie wholly inside the window (x1, y1)-(x2, y2)
// of the current view, on the sheet (the views a pick looks in, FindObjectNear: each object's extent
// carried into the current view); mode 2 every top-level object of the views whose state word is 0
// or 1, the window then being only a token; mode 3 those whose extent meets the window (a window of
// +-1e300 takes them all). Group 0 is the document's selection: the objects are selected, the current
// view's first. Other modes: false.
inline constexpr int kFillInside = 1;
inline constexpr int kFillWholeView = 2;
inline constexpr int kFillCrossing = 3;
DT_API bool FillGroup(reference group, int mode, int flags, double x1, double y1, double x2, double y2);

// Tells the host that a library has finished with the objects the host's own tools edited; the host
// shows them anew (traced).
DT_API void EndObjectEdit();

}  // namespace dt
