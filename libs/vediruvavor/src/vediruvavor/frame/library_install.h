#pragma once

namespace vent {

// Fills the registries of the layers below: the element factory with the equipment, the dialog hooks
// with the fittings' and the equipment's dialogs and the system forms, the text sources, and the
// services that `Frame::EnsureObjects` installs on every call (the dialogs' host, the fan chart).
// Idempotent.
void InstallLibrary();

}  // namespace vent
