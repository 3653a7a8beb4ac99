/*
 * Hands the load-time set-up straight on to InstallDialogs.
 */
#include "valvia/frame/library_install.h"

#include "valvia/forms/dialog_install.h"

namespace valvia {

void InstallLibrary() { InstallDialogs(); }

}  // namespace valvia
