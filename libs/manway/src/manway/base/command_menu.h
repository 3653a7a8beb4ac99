#pragma once

#include <cstdint>
#include <span>

#include "hostapi/library.h"

namespace manway {

// Menu 4000: the commands in menu order; the item ids are the command ids.
std::span<const dt::LibraryMenuItem> CommandMenu();
// The toolbar: command ids, 0 a separator.
std::span<const std::uint16_t> Toolbar();

}  // namespace manway
