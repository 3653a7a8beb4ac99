#include "ziru/base/dialog_hooks.h"

namespace ziru {

LibraryHooks& Hooks() {
  static LibraryHooks hooks;
  return hooks;
}

}  // namespace ziru
