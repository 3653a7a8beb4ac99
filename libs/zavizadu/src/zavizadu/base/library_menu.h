#pragma once

#include <cstdint>
#include <vector>

#include "hostapi/library.h"

namespace zavizadu {

// Menu 9001 in its order, and toolbar list 3001 (0 a separator) without its end mark.
const std::vector<dt::LibraryMenuItem>& LibraryMenu();
const std::vector<std::uint16_t>& LibraryToolbar();

}  // namespace zavizadu
