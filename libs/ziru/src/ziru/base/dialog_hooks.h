#pragma once

#include <string>

#include "libkit/edit_dialog_hook.h"
#include "ui/types.h"

// What the element model asks of the layers above it, as hooks the frame fills (InstallLibrary): the
// model includes no form and no frame, so a call upward fails to link. A dialog hook left empty
// answers as Cancel does.

namespace ziru {

// The parameter dialog of an element class, run over the element's working copy: the modal result
// (ui::mrOk on OK; the shells' development button answers ui::mrYes).
template <class Element>
using EditDialog = libkit::EditDialog<Element, int>;

template <class Element>
int ShowEditDialog(Element& copy) {
  return libkit::ShowEditDialog<Element, int>(copy, ui::mrCancel);
}

struct LibraryHooks {
  // The position-leader question for a specification object of the element named: kLeaderNew,
  // kLeaderExisting or kLeaderNone (base/pos_leader.h).
  int (*askPosLeader)(const std::string& elementName) = nullptr;
  // Gives the forms' application object the host window, the library's title and help file again,
  // after another library's command has taken them.
  void (*bindApplication)() = nullptr;
};

LibraryHooks& Hooks();

}  // namespace ziru
