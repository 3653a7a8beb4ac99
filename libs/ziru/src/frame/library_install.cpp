/*
 * Runs InstallDialogs, then points the shared bindApplication hook at BindApplication.
 */
#include "frame/library_install.h"

#include "base/dialog_hooks.h"
#include "forms/dialog_install.h"
#include "frame/library_command.h"

namespace ziru {

void InstallLibrary() {
  InstallDialogs();
  Hooks().bindApplication = &BindApplication;
}

}  // namespace ziru
