#pragma once

#include <vector>

#include "hostapi/processes.h"

namespace vent {

// The context menu of a process: the items of menu `id` (804-917) with their texts;
// empty for an unknown menu.
std::vector<dt::RequestMenuItem> ContextMenu(int id);

}  // namespace vent
