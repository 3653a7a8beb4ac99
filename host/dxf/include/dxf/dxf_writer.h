#pragma once

#include <string>

#include "host/model/document.h"

// Writes the lines, circles, arcs, polylines and texts of a drawing as DXF (millimetres, each in the
// coordinates of its view), all on layer 0, the host's line styles as linetypes.
namespace host::dxf {

// The DXF linetype of a host line style: 3 (axis) CENTER, 4 (hidden) HIDDEN, every other CONTINUOUS.
const char* LinetypeOfStyle(int style);
// Whole or not at all: false, and no file, when it cannot be written.
bool WriteDxf(const Document& doc, const std::string& path);

}  // namespace host::dxf
