#include "app/symdoc_app.h"

namespace symdoc {

std::unique_ptr<CElement> CreateSymbol(int) { return nullptr; }

bool RunSymbolDialog(int, CElement&, bool) { return true; }

}  // namespace symdoc
