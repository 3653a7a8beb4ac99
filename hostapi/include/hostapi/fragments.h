#pragma once

#include <string>

#include "hostapi/export.h"

namespace dt {

// Draws the lines, arcs and circles of a stored fragment document (the host's own document file) into
// the open group, placed at (x, y), scaled and turned by the angle (degrees) about its origin, in the
// current local system; other objects of the fragment are left out. False, and nothing drawn, when the
// file is missing or no readable document.
DT_API bool InsertFragment(const std::string& path, double x, double y, double scale, double angle);

}  // namespace dt
