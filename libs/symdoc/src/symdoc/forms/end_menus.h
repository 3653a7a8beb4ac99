#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ui/menu.h"

namespace symdoc {

// One item of a terminator or tip menu: its text (with its two leading blanks) and its code.
using EndMenuItem = std::pair<const char*, int>;

// The terminator menu of the chain dialogs, in its order, commands 12020 on.
extern const std::vector<EndMenuItem> kChainTerminatorItems;

// A popup menu of the button: each item, recognised by its text, hands its code to `chosen`.
ui::TPopupMenu* MakeEndMenu(ui::TControl* button, const std::vector<EndMenuItem>& items, int firstCommand,
                            std::function<void(int)> chosen);

}  // namespace symdoc
