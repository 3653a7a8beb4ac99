#pragma once

// The development's parameter dialog as a hook the frame fills (InstallLibrary): the model includes
// no form, so a call upward fails to link. A hook left empty answers as Cancel does.

namespace rizizi {

// The parameter dialog of a development class, run over its working copy: true on OK.
template <class Draft>
struct EditDialog {
  static inline bool (*show)(Draft& copy) = nullptr;
};

template <class Draft>
bool ShowEditDialog(Draft& copy) {
  return EditDialog<Draft>::show != nullptr && EditDialog<Draft>::show(copy);
}

}  // namespace rizizi
