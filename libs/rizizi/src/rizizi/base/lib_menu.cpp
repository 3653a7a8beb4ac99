#include "rizizi/base/lib_menu.h"

#include <cstring>
#include <vector>

#include "rizizi/base/command_table.h"
#include "platform/codepage.h"

namespace rizizi {
namespace {

// The menu as the host reads it, laid out from the command table: a popup opens where an entry's
// group first differs from the one before.
const std::vector<dt::LibraryMenuItem>& Menu() {
  static const std::vector<dt::LibraryMenuItem> menu = [] {
    std::vector<dt::LibraryMenuItem> items;
    const char* open = nullptr;
    for (const CommandEntry& entry : CommandTable()) {
      if (entry.group != nullptr && (open == nullptr || std::strcmp(open, entry.group) != 0))
        items.push_back({0, 0, entry.group});
      open = entry.group;
      items.push_back({entry.group != nullptr ? 1 : 0, entry.command, entry.caption});
    }
    return items;
  }();
  return menu;
}

}  // namespace

const dt::LibraryMenuItem* LibraryMenu(int* count) {
  if (count) *count = static_cast<int>(Menu().size());
  return Menu().data();
}

std::string GetMenuItemText(int command) {
  if (command == 0) return {};
  for (const auto& item : Menu()) {
    if (item.level == 0 && item.command == command) return platform::TruncateUtf8ForCp1251(item.caption, 127);
  }
  return {};
}

}  // namespace rizizi
