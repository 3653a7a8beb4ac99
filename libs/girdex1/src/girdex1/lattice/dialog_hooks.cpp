/*
 * Keeps the one set of lattice dialog functions that the lattice calls through, replaced as a
 * whole by each install.
 */
#include "girdex1/lattice/dialog_hooks.h"

namespace girdex1 {

namespace {

// Null pointers are constant initial values, so this object is ready before an installer that runs
// during static initialisation.
LatticeDialogs installedLatticeDialogs;

}  // namespace

void InstallLatticeDialogs(const LatticeDialogs& dialogs) { installedLatticeDialogs = dialogs; }

const LatticeDialogs& InstalledLatticeDialogs() { return installedLatticeDialogs; }

}  // namespace girdex1
