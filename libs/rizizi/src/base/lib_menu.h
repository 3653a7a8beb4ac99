#pragma once

#include <string>

#include "hostapi/library.h"

namespace rizizi {

// Id of the library's command menu; string 4333 is also the library's title.
inline constexpr unsigned kMenuId = 4333;
inline constexpr int kLibraryTitle = 4333;

// The command menu as the host reads it: top-level items and popups with their items.
const dt::LibraryMenuItem* LibraryMenu(int* count);

// Caption (at most 128 characters) of the top-level item with that command; empty when absent,
// also for the commands inside the popups.
std::string GetMenuItemText(int command);

}  // namespace rizizi
