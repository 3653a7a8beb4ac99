/*
 * Keeps one hook table for the whole library, replaced whole by InstallDialogs.
 */
#include "roda/app/dialog_hooks.h"

namespace roda {

DialogHooks& Dialogs() {
  static DialogHooks hooks;
  return hooks;
}

void InstallDialogs(const DialogHooks& hooks) { Dialogs() = hooks; }

}  // namespace roda
