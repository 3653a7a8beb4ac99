#pragma once

#include <memory>
#include <vector>

#include "ziru/base/element.h"
#include "hostapi/processes.h"

namespace ziru {

// The support elements of a command (28, 29, 42 ...); null for any other command.
std::unique_ptr<CElement> CreateSupport(int command);

// The supports' context menu (4822), or an empty one for another menu.
std::vector<dt::RequestMenuItem> SupportContextMenu(int menu);

}  // namespace ziru
