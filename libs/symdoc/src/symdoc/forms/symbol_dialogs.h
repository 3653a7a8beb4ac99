#pragma once

namespace symdoc {

class CElement;

// The dialog of a symbol's command; true on OK. Symbols without a dialog answer true.
bool ShowSymbolDialog(int command, CElement& symbol, bool isNew);

}  // namespace symdoc
