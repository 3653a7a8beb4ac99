#pragma once

#include <string>

#include "libkit/edit_dialog_hook.h"

// What the fasteners' model asks of the layers above it, as hooks the frame fills (InstallLibrary):
// the model includes no form and no frame, so a call upward fails to link. A dialog hook left empty
// answers as Cancel does; an error message with no hook goes unshown.

namespace boltset {

// The parameter dialog of a thing class over the thing: true when it was accepted (and applied).
template <class Thing>
using EditDialog = libkit::EditDialog<Thing>;

template <class Thing>
bool ShowEditDialog(Thing& thing) {
  return libkit::ShowEditDialog(thing);
}

struct LibraryHooks {
  // The library's message dialog with an error, centred on the screen.
  void (*showError)(const std::string& text) = nullptr;
};

LibraryHooks& Hooks();

// Shows an error through the hook.
void ShowModelError(const std::string& text);

}  // namespace boltset
