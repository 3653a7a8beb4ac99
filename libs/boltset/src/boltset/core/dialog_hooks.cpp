/*
 * Holds the single shared set of hooks, created on first use.
 */
#include "boltset/core/dialog_hooks.h"

namespace boltset {

LibraryHooks& Hooks() {
  static LibraryHooks hooks;
  return hooks;
}

void ShowModelError(const std::string& text) {
  if (Hooks().showError != nullptr) Hooks().showError(text);
}

}  // namespace boltset
