#pragma once

#include <vector>

#include "hostapi/processes.h"

// The context menus of the placement processes (resources 6000, 6003-6006, 6009-6012 and the joint's MENU_ASSM): items in
// their order, the entries of the popup "Вид отображения" after the others.

namespace boltset {

// The items of a menu; empty for an id the library has no menu for.
std::vector<dt::RequestMenuItem> PlacementMenu(int id);

}  // namespace boltset
