#pragma once

#include <span>

#include "hostapi/library.h"

namespace boltset {

// Menu 4000: the commands in menu order; the item ids are the command ids.
std::span<const dt::LibraryMenuItem> CommandMenu();

}  // namespace boltset
