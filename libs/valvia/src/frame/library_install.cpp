#include "frame/library_install.h"

#include "forms/dialog_install.h"

namespace valvia {

void InstallLibrary() { InstallDialogs(); }

}  // namespace valvia
