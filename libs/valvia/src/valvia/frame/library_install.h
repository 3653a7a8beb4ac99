#pragma once

namespace valvia {

// Fills the registries the element model reaches the layers above through (its dialogs). Called once,
// when the library loads (install_at_load.cpp).
void InstallLibrary();

}  // namespace valvia
