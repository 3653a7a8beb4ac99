#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "hostapi/library.h"
#include "hostapi/processes.h"

namespace valvia {

class CElement;

// One element command: its number, its menu text and how its element is made.
struct ElementEntry {
  int command;
  const char* caption;  // the text of the menus that list it; nullptr for commands kept only for
                        // stored objects (not in the menus)
  std::unique_ptr<CElement> (*make)();
};

// Every element command the factory knows, in the order of the "Элементы" menu, followed by those kept
// only for objects stored by earlier versions.
std::span<const ElementEntry> ElementTable();

// The element of a command, its command number set; none for a number that names no element or whose
// element cannot be made.
std::unique_ptr<CElement> CreateElement(int command);

// A menu resource as its items: id 0 with a caption opens a popup whose items follow at level 1.
struct MenuItem {
  int level;
  int command;
  std::string caption;
};
// Menus 222 (the library's), 3005 (all elements), 3008 (pipes) and the context menus of placement
// (4604, 4605, 4611); empty for another id.
const std::vector<MenuItem>& MenuResource(int id);
// The text (at most 128 characters) of the item with the command in a menu; empty when there is none.
std::string GetMenuItemText(int menu, int command);

// The library menu as the host reads it.
const dt::LibraryMenuItem* LibraryMenu(int* count);
// A toolbar list (16-bit command ids, 0xFFFF at the end): 10000 lists the toolbars, 10001-10003 the
// commands of each; empty for another id.
std::span<const std::uint16_t> ToolbarList(int id);
// The toolbars as the host reads them: their commands, 0 between toolbars.
const std::uint16_t* LibraryToolbar(int* count);

// A context menu as a process's request carries it: its commands with their captions, each popup a line
// of command 0 with its items one level deeper.
std::vector<dt::RequestMenuItem> ContextMenu(int id);

}  // namespace valvia
