#pragma once

#include <vector>

#include "hostapi/processes.h"

// Menu 9999: the context menu of the placement of parts and covers: the parameters, then the views
// of the popup "Вид отображения" numbered by their view codes.

namespace manway {

std::vector<dt::RequestMenuItem> PartContextMenu();
// Manway's placement menus by id (9999; empty for any other), as the core's placement asks them.
std::vector<dt::RequestMenuItem> ManwayMenu(int id);

}  // namespace manway
