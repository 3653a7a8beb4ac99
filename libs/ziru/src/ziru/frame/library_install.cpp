/*
 * Puts BindApplication into the shared hooks after the dialogs' own installation has run.
 */
#include "ziru/frame/library_install.h"

#include "ziru/base/dialog_hooks.h"
#include "ziru/forms/dialog_install.h"
#include "ziru/frame/library_command.h"

namespace ziru {

void InstallLibrary() {
  InstallDialogs();
  Hooks().bindApplication = &BindApplication;
}

}  // namespace ziru
