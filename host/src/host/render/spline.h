#pragma once

#include <vector>

#include "hostapi/export.h"
#include "host/model/object.h"
#include "host/render/display_list.h"

namespace host::render {

// A cubic spline through the points, parametrised by chord length, as Bezier pieces: natural ends
// when open, periodic when closed. Repeated points are dropped; two points give a straight line,
// fewer give an empty path.
DT_API Path SplineThrough(const std::vector<Pt>& points, bool closed);

}  // namespace host::render
