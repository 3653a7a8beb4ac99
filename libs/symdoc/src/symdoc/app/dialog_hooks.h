#pragma once

namespace symdoc {

class CElement;

// The dialogs the model opens, installed by the frame when the library loads: the model includes
// no form, and without the frame (the model's own tests) a symbol's dialog answers Cancel.
using SymbolDialogHook = bool (*)(int command, CElement& symbol, bool isNew);
void InstallSymbolDialog(SymbolDialogHook dialog);

}  // namespace symdoc
