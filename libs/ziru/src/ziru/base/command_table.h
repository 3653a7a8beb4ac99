#pragma once

#include <span>
#include <string>

#include <vector>

#include "hostapi/library.h"
#include "hostapi/processes.h"

namespace ziru {

// One item of a library menu: a command under an optional popup caption. A popup opens where the
// group differs from the item before.
struct MenuEntry {
  int command;
  const char* caption;
  const char* group;  // popup caption; null at the top level
};

// Menu 222, the host's library menu (217 first, then the element families).
std::span<const MenuEntry> LibraryMenuEntries();
// Menu 3005, the element chooser's menu; it also names the elements.
std::span<const MenuEntry> ElementMenuEntries();

// Menu 222 as the host reads it.
const dt::LibraryMenuItem* LibraryMenu(int* count);

// Caption of the last item of the menu (222 or 3005) with that command, its popups searched too; at
// most 128 characters, empty when the menu or the command is unknown.
std::string GetMenuItemText(int menu, int command);

// A context menu of the placement process (4810 for the heads), its popups laid flat; empty for an
// unknown id.
std::vector<dt::RequestMenuItem> ContextMenu(int menu);

}  // namespace ziru
