#pragma once

#include <functional>
#include <memory>

#include "ziru/base/element.h"

namespace ziru {

// The dispatcher of LIBRARYENTRY: one command at a time, the forms bound to the host window, a sheet
// or fragment for every command but 217, the command's configuration made and written when it goes.
void LibraryCommand(int command);
bool CommandRunning();
// Gives the forms' application object the host window, the library's title and help file (again,
// after another library's command has taken them).
void BindApplication();

// The element of a command; null for a command whose element is not in the library.
std::unique_ptr<CElement> CreateElement(int command);

// What an element command does with its element once made: the placement driver (CElementBuilder),
// unless a test puts its own in place.
using ElementRunner = std::function<void(CElement&)>;
void SetElementRunner(ElementRunner runner);

// The element chooser over menu 3005: the chosen command, or 0 when cancelled. Installed likewise.
using Chooser = std::function<int()>;
void SetChooser(Chooser chooser);

}  // namespace ziru
