#pragma once

namespace ziru {

// Fills the registries the element model reaches the layers above through: the elements' dialogs,
// the position-leader question and the forms' binding to the host window. Called once, when the
// library loads (install_at_load.cpp).
void InstallLibrary();

}  // namespace ziru
