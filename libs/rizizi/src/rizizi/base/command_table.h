#pragma once

#include <memory>
#include <span>

#include "rizizi/base/draft.h"
#include "rizizi/base/resource_ids.h"

namespace rizizi {

// One line per command, in menu order: the host's menu and the development objects derive from it,
// so a new development adds one line here (and its number in resource_ids.h).
struct CommandEntry {
  int command;                        // cmd::k...
  const char* group;                  // the menu popup the item sits in; nullptr: the top level
  const char* caption;                // the menu item's caption
  std::unique_ptr<CDraft> (*make)();  // the development; nullptr for a command that is none
};

std::span<const CommandEntry> CommandTable();

// The development object of a command (its number kept as the key of its stored parameters), or
// none for a number that is no development.
std::unique_ptr<CDraft> CommandFactory(int command);

}  // namespace rizizi
