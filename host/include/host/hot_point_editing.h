#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/lib_object.h"
#include "hostapi/types.h"

// Hot-point editing of a library macro as the host does it (hostapi/lib_object.h): the session
// runner uses it for a script's {"drag": N, "point": i, "to": [x, y]}, library tests to drag a point.

namespace host {

// The hot points the macro's library offers for it (in the macro's own frame), asked while the
// macro is under edit; none when the library has no hot-point entry or gives no object.
DT_API std::vector<dt::LibHotPoint> HotPointsOf(dt::reference macro);
// Drags hot point `index` of a library macro to (x, y) of the document: the point goes to the
// object in the macro's frame (method 4), then the move is ended (method 2; `byValue`: ended by
// typed values, which the library asks for itself), all while the macro is under edit; the object is
// released after. False when the library has no hot-point entry, gives no object, or does not offer
// the point.
DT_API bool DragHotPoint(dt::reference macro, int index, double x, double y, bool byValue = false);
// The same drag by (dx, dy) of the document from where the point is offered.
DT_API bool DragHotPointBy(dt::reference macro, int index, double dx, double dy, bool byValue = false);

}  // namespace host
