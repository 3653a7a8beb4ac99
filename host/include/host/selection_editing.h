#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"

// The host's own editing tools on a selection that holds library macros (hostapi/lib_external_object.h):
// the session runner uses them for a script's {"select": [...]}, {"move": [dx, dy]}, {"rotate": N},
// {"rotate": "selection", ...} and {"delete": [...]}, library tests to move elements as a person would.
// Every step's numbers are where the person picks them, in the current view: an object of another view
// takes the step carried into its own view through both views' placements, so the sheet changes as one,
// and the sinks are told the step's numbers on the sheet.

namespace host {

// Selects the library macros of these numbers (from 1, creation order) instead of the selection;
// false when a number names no macro.
DT_API bool SelectLibraryMacros(const std::vector<int>& numbers);
// Selects every top-level object of the type in the active document (a script's {"select": {"type": 9}});
// answers how many.
DT_API int SelectObjectsOfType(int type);
// Moves the selected objects by (dx, dy), then tells the libraries that own macros among them: each
// library is asked once for its library object (kind 2), whose first method is called once per
// library macro of the selection, that macro under edit; the object is released after. Answers the
// number of calls (traced).
DT_API int MoveSelection(double dx, double dy);
// The host's own tools on the selection as a person uses them; each tells the advised 2D object sinks
// (hostapi/object_notify.h) before and after the change of each selected object, the libraries of
// its macros loaded meanwhile, and then tells those libraries as a move does. Answers how many
// objects changed.
DT_API int ScaleSelection(double kx, double ky, double xc, double yc);
DT_API int MirrorSelection(double x1, double y1, double x2, double y2);
// Copies of the selected objects moved by (dx, dy); the sinks are told once, with the copies' group,
// each on a selected object of the type it is advised for.
DT_API int CopySelection(double dx, double dy);
// Deletes the selected objects with their parts as the person's delete does: each is told to the
// advised 2D object sinks before (kObjectBeforeDelete) and after (kObjectDeleted) the whole deletion,
// the libraries owning macros among them loaded meanwhile so that their sinks hear it; the
// specification objects naming what goes lose it, and one left naming nothing goes too. No library
// object is called: nothing is left to edit. Answers how many selected objects went.
DT_API int DeleteSelection();
// Turns the selected objects about (xc, yc) by `angle` degrees, each once: the sinks are told before
// and after each (kObjectBeforeRotate, kObjectRotated), then the libraries as a move tells them.
DT_API int RotateSelection(double xc, double yc, double angle);
// Turns one library macro about (xc, yc) and calls the second method of its library's object, when
// the library gives one, with the macro under edit; false for a macro without a library.
DT_API bool RotateLibraryMacro(dt::reference macro, double xc, double yc, double angle);

}  // namespace host
