#pragma once

#include <functional>
#include <vector>

#include "vediruvavor/base/run_dialog.h"
#include "vediruvavor/elements/cut_code.h"
#include "vediruvavor/elements/elem_records.h"

namespace vent {

// The fittings' dialogs in the registry of dialog hooks (hooks/dialog_hooks.h), over an element's
// block, copied back only after OK. A straight duct's `resultMode` comes back 3 when the user asked to
// measure the length in the drawing; a rectangular bend tells whether the chosen smaller side exists
// in the other execution.
struct FittingDialogHooks {
  std::function<bool(int mode, CElemData& data, int& resultMode)> conCir, conRect;
  std::function<bool(int mode, CElemData& data)> shiftCir, shiftRect, insertCir, insertRect, cirCir, cirRect,
      rectRect, turnCir, threeCir, threeRect;
  std::function<bool(int mode, CElemData& data, bool& otherExecution)> turnRect, turnSRect;
  std::function<bool(int type, int mode, CElemData& data, std::vector<fit::Cs3dL>& lengths)> cutIn;
};

// This part of the one registry, `Dialogs()`.
FittingDialogHooks& FittingDialogs();

}  // namespace vent
