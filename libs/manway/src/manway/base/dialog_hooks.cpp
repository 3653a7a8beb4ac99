#include "manway/base/dialog_hooks.h"

#include "ui/types.h"

namespace manway {

DialogHooks& Hooks() {
  static DialogHooks hooks;
  return hooks;
}

int ShowPartDialog(boltset::TabstractThing& copy) {
  const auto show = Hooks().showPart;
  return show != nullptr ? show(copy) : ui::mrCancel;
}

int ShowLidDialog(TLid& copy) {
  const auto show = Hooks().showLid;
  return show != nullptr ? show(copy) : ui::mrCancel;
}

void ShowModelError(const std::string& text) {
  if (const auto show = Hooks().showError) show(text);
}

}  // namespace manway
