#pragma once

#include <array>
#include <cstdint>

#include "hostapi/library.h"

namespace dadezuvo {

// Menu 9001 in its order, and the toolbar list 3001 (no separators).
const std::array<dt::LibraryMenuItem, 12>& CommandMenu();
const std::array<std::uint16_t, 12>& ToolbarCommands();

}  // namespace dadezuvo
