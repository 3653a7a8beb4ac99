#pragma once

#include <memory>
#include <utility>

#include "ziru/base/dialog_hooks.h"
#include "ziru/base/element.h"
#include "ui/types.h"

namespace ziru {

// A copy made with the class's constructor arguments and filled through its Assign.
template <class Element, class... Args>
std::unique_ptr<CElement> CloneByAssign(const Element& element, Args&&... args) {
  auto copy = std::make_unique<Element>(std::forward<Args>(args)...);
  copy->Assign(element);
  return copy;
}

// Runs the element class's parameter dialog (its hook) on a working copy; the element takes the copy
// back on OK only.
template <class Element, class... Args>
bool EditOnWorkingCopy(Element& element, Args&&... args) {
  Element copy(std::forward<Args>(args)...);
  copy.Assign(element);
  if (ShowEditDialog(copy) != ui::mrOk) return false;
  element.Assign(copy);
  return true;
}

}  // namespace ziru
