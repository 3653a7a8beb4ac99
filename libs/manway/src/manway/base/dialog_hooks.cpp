/*
 * Forwards the model's dialog and error requests to whatever functions are set in one shared table
 * of hooks.
 */
#include "manway/base/dialog_hooks.h"

#include "hostapi/host.h"
#include "ui/types.h"

namespace manway {

namespace {

// The host's windows come back on every way out, an exception included.
struct HostLocked {
  HostLocked() { dt::EnableTaskAccess(0); }
  ~HostLocked() { dt::EnableTaskAccess(1); }
  HostLocked(const HostLocked&) = delete;
  HostLocked& operator=(const HostLocked&) = delete;
};

}  // namespace

DialogHooks& Hooks() {
  // Created on first use, so it can be filled during static initialisation.
  static DialogHooks hooks;
  return hooks;
}

int ShowPartDialog(boltset::TabstractThing& copy) {
  // The lock needs a name: an unnamed temporary would end before the dialog opens.
  const HostLocked locked;
  const auto show = Hooks().showPart;
  return show != nullptr ? show(copy) : ui::mrCancel;
}

int ShowLidDialog(TLid& copy) {
  const HostLocked locked;
  const auto show = Hooks().showLid;
  return show != nullptr ? show(copy) : ui::mrCancel;
}

void ShowModelError(const std::string& text) {
  if (const auto show = Hooks().showError) show(text);
}

}  // namespace manway
