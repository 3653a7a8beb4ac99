#pragma once

#include <string>
#include <vector>

#include "hostapi/records.h"
#include "hostapi/types.h"

// The automation document's section line (its 142): drawn of the host's own primitives in the macro or
// group being made, so it is saved and rendered as they are.

namespace host {

// Strokes at the start, the bends and the end of the broken line through the vertices, an arrow at each
// end, both on the side of the line label 2 lies on, and the label at both positions. 0 for fewer than two
// vertices.
dt::reference DrawSectionLine(const std::vector<dt::MathPoint>& vertices, dt::MathPoint label1,
                              dt::MathPoint label2, const std::string& label);

}  // namespace host
