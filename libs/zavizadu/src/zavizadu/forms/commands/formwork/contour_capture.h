#pragma once

#include "appbase/binding/host_binding.h"
#include "zavizadu/forms/frame_pages.h"

namespace zavizadu {

// The height of the formwork drawn around the objects of the group: the record stored with the first
// top-view macro of a formwork drawing (command 103) among them; 0 when none qualifies.
int ReadFormworkHeight(const appbase::DocumentDriver& document, dt::reference group);

// Whether the group holds a host contour object (type 37).
bool GroupHoldsContour(const appbase::DocumentDriver& document, dt::reference group);

// Asks the user for a formwork contour in the active document and copies it into the drawing document
// (the preview's sheet), moved to the origin; its sizes, the height of the formwork drawn around it and
// whether it is a plain rectangle. False when nothing was picked; the user's drawing is left as it was.
bool CaptureContour(PlacedOutline& placed);
// The same for a contour already picked (a macro of its pieces in the active document, which it leaves).
bool TakeContour(dt::reference contour, PlacedOutline& placed);

}  // namespace zavizadu
