#pragma once

#include <vector>

#include "hostapi/export.h"
#include "hostapi/types.h"

namespace dt {

// The direct parts of a macro object (or the pieces of a contour), in the order they were drawn,
// wherever the macro lives (in a document or waiting in a temporary group); empty for anything else.
DT_API std::vector<reference> MacroParts(reference macro);

}  // namespace dt
