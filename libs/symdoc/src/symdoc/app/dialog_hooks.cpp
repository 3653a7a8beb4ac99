/*
 * Keeps one installed dialog function for the whole library and forwards symbol commands to it;
 * without one the answer is false.
 */
#include "symdoc/app/dialog_hooks.h"

#include "symdoc/app/symdoc_app.h"

namespace symdoc {
namespace {

SymbolDialogHook symbolDialog = nullptr;

}  // namespace

void InstallSymbolDialog(SymbolDialogHook dialog) { symbolDialog = dialog; }

bool RunSymbolDialog(int command, CElement& symbol, bool isNew) {
  return symbolDialog != nullptr && symbolDialog(command, symbol, isNew);
}

}  // namespace symdoc
