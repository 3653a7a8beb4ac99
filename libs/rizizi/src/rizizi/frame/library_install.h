#pragma once

namespace rizizi {

// Fills the model's hooks with the forms: every development's parameter dialog. Called once, at load.
void InstallLibrary();

}  // namespace rizizi
