#pragma once

namespace ziru {

// Fills the model's dialog hooks with the forms: every element class's parameter dialog and the
// position-leader question.
void InstallDialogs();

}  // namespace ziru
