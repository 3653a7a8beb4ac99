// The dialog each symbol command opens on its symbol.
#include "app/symdoc_app.h"
#include "base/ids.h"
#include "dialogs/cut_line_dialog.h"
#include "symbols/cut_line.h"

namespace symdoc {

bool RunSymbolDialog(int command, CElement& symbol, bool isNew) {
  if (command == kCmdCutLine) {
    if (auto* line = dynamic_cast<CCutLine*>(&symbol)) return CDialogCutLine(*line, isNew).DoModal() == ui::mfc::IDOK;
  }
  return true;
}

}  // namespace symdoc
