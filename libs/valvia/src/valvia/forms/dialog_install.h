#pragma once

namespace valvia {

// Fills the model's dialog hooks with the forms: every element class's parameter dialog, the element
// chooser and the pipeline dialogs.
void InstallDialogs();

}  // namespace valvia
