// Installs the dialogs into the model's hooks when the library loads. Compiled into the plug-in and
// into every program that runs the whole library, never into a static library (nothing would pull
// this object in).
#include "symdoc/app/dialog_hooks.h"
#include "symdoc/forms/symbol_dialogs.h"

namespace {

const bool kSymdocDialogsInstalled = [] {
  symdoc::InstallSymbolDialog(&symdoc::ShowSymbolDialog);
  return true;
}();

}  // namespace
