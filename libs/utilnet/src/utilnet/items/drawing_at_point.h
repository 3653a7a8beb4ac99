#pragma once

#include <optional>

#include "hostapi/types.h"
#include "utilnet/items/coord.h"

namespace utilnet {

// Whether the lines and circles a macro draws pass through the square of side `side` centred on
// `centre` (view coordinates); none when it draws neither. A macro's box says little once it is
// turned: a slanted pipe's box covers much of the sheet beside it.
std::optional<bool> DrawingMeetsSquare(dt::reference macro, const coord& centre, double side);

}  // namespace utilnet
