#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

// Moving, turning and copying objects that already exist. Points are given in the current local
// system; a macro object moves with its parts, a group with all its objects (stored or temporary).

namespace dt {

DT_API bool MoveGroup(reference group, double dx, double dy);
// Turns an object (or a group's objects) by angle degrees counter-clockwise about (xc, yc).
DT_API bool RotateObj(reference object, double xc, double yc, double angle);
// Applies the current local system to an existing object or group: what was drawn in view
// coordinates is turned, scaled and moved as if it had been drawn inside that system (a stretched
// system, Mtr with two scales, turns circles and arcs into ellipses; false for an ellipse askew to it).
DT_API bool TransformObj(reference objectOrGroup);
// Reflects a group's objects in place in the line through (x1, y1) and (x2, y2); false for an unknown
// group or two equal points.
DT_API bool MirrorGroup(reference group, double x1, double y1, double x2, double y2);
// A copy of an object (a macro with its parts), turned by angle about (xc, yc) and then moved by
// (dx, dy). The copy joins the open macro object and groups as a new object would. 0 on failure.
DT_API reference CopyObj(reference object, double xc, double yc, double angle, double dx, double dy);

}  // namespace dt
