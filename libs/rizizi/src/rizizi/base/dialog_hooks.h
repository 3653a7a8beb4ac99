#pragma once

#include "libkit/edit_dialog_hook.h"

// The development's parameter dialog as a hook the frame fills (InstallLibrary): the model includes
// no form, so a call upward fails to link. A hook left empty answers as Cancel does.

namespace rizizi {

// The parameter dialog of a development class, run over its working copy: true on OK.
template <class Draft>
using EditDialog = libkit::EditDialog<Draft>;

template <class Draft>
bool ShowEditDialog(Draft& copy) {
  return libkit::ShowEditDialog(copy);
}

}  // namespace rizizi
