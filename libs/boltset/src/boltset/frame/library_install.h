#pragma once

namespace boltset {

// Fills the model's hooks with the library's dialogs (core/dialog_hooks.h). Run once at load, by
// install_at_load.cpp.
void InstallLibrary();

}  // namespace boltset
