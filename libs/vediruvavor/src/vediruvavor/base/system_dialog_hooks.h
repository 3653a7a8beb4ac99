#pragma once

#include <functional>
#include <string>

#include "vediruvavor/base/records.h"
#include "vediruvavor/base/run_dialog.h"

namespace vent {

// The system commands' forms (102-104) in the registry of dialog hooks (hooks/dialog_hooks.h): the
// project block; the database and level of a new or continued system (1 on OK; -111 when there is no
// system to continue); the picture menu's type.
struct SystemDialogHooks {
  std::function<bool(ProjectSettings& block)> projectSettings;
  std::function<int(std::string& database, double& level)> newSystem;
  std::function<int(std::string& database, double& level, int& result)> continueSystem;
  std::function<int(int& type)> elementMenu;
};

// This part of the one registry, `Dialogs()`.
SystemDialogHooks& SystemDialogs();

}  // namespace vent
