#pragma once

#include <vector>

#include "hostapi/processes.h"

// The context menus of the placement processes (resources 6000, 6003-6006, 6009-6012 and the joint's MENU_ASSM): items in
// their order, the entries of the popup "Вид отображения" after the others.

namespace boltset {

// The items of a menu; empty for an id neither the core nor the module's own menus know.
std::vector<dt::RequestMenuItem> PlacementMenu(int id);

// A library that links the core and has placement menus of its own (Manway's 9999) hands them in
// here; its menus are asked first. Each module keeps its own; nullptr takes them away.
using MenuSource = std::vector<dt::RequestMenuItem> (*)(int id);
void SetModuleMenus(MenuSource source);

}  // namespace boltset
