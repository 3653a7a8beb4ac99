/*
 * Holds a single set of dialog hooks for the whole library. Installing overwrites the set in
 * place, so a reference taken earlier from Dialogs() sees the new hooks.
 */
#include "girdex/base/dialog_hooks.h"

namespace girdex {

namespace {

DialogHooks installedDialogs;

}  // namespace

const DialogHooks& Dialogs() { return installedDialogs; }

void InstallDialogs(const DialogHooks& hooks) { installedDialogs = hooks; }

}  // namespace girdex
