#include "vediruvavor/base/dialog_hooks.h"

namespace vent {

DialogHooks& Dialogs() {
  static DialogHooks hooks;
  return hooks;
}

}  // namespace vent
