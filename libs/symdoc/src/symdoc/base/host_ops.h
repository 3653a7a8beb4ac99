#pragma once

#include <cstdint>

namespace symdoc {

// The type of the active document (1, 2 sheets, 3 a fragment); 0 without one.
int DocumentType();
// The scale of the current view of the active document; 1 for a fragment or when it cannot be read.
double GetViewScale();
double GetViewScaleOf(int viewNumber);
// The scale a command or hot-point entry draws at: that of the edited symbol's own view in the host's
// edit, else the current view's.
double EntryViewScale();
// The number of the view an object lies in (object 0: the current view's).
int ViewNumberOf(std::int32_t object);
// How far a view is turned on the sheet, in degrees as the view keeps it and in radians; 0 when it
// cannot be read.
double ViewDegreesOf(int viewNumber);
double ViewTurnOf(int viewNumber);
// The library macro the host is editing; 0 when none.
std::int32_t EditedObject();
// The host's length H of its marks (paper mm, positive); 3.5 when the host does not say.
double ReadHostSetting();
// Makes the layer the object lies on the current one. The default layer without a record of its own
// is left as it is when it is current already: making it would add it to the document's layer list.
void MakeLayerOfObjectCurrent(std::int32_t object);
// Clears the host's result code after a command.
void ResetHostResult();

}  // namespace symdoc
