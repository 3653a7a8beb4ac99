#pragma once

#include <string>

#include "rizizi/base/resource_ids.h"
#include "hostapi/library.h"

namespace rizizi {

// Id of the library's command menu: the library's title string.
inline constexpr int kLibraryTitle = ids::kLibraryTitle;
inline constexpr unsigned kMenuId = ids::kLibraryTitle;

// The command menu as the host reads it: top-level items and popups with their items.
const dt::LibraryMenuItem* LibraryMenu(int* count);

// Caption (at most 128 characters) of the top-level item with that command; empty when absent,
// also for the commands inside the popups.
std::string GetMenuItemText(int command);

}  // namespace rizizi
