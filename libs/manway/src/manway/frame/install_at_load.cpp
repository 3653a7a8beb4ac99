// Fills the model's dialog hooks when the program or plug-in is loaded, before any of its calls.
// Compiled into the plug-in, the tests and the benchmarks themselves: inside the static library
// nothing would pull this object in.

#include <string>

#include "boltset/forms/message_dialog.h"
#include "manway/base/dialog_hooks.h"
#include "manway/forms/assembly_dialog.h"
#include "manway/forms/lid_dialog.h"

namespace {

bool InstallManwayHooks() {
  manway::Hooks().showPart = &manway::RunPartDialog;
  manway::Hooks().showLid = &manway::RunLidDialog;
  manway::Hooks().showError = [](const std::string& text) { boltset::ShowErrorMessage(text, nullptr, 20, 2); };
  return true;
}

[[maybe_unused]] const bool kManwayHooksInstalled = InstallManwayHooks();

}  // namespace
