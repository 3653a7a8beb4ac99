#pragma once

#include "calculator_hook.h"

namespace qvbedit {

// The calculator the program's value boxes use. Until the calculator library joins the program the
// boxes keep what was typed (F7 changes nothing, Up and Down find no history).
class CalculatorBinding {
 public:
  CalculatorHook& Hook() { return hook_; }

 private:
  NoCalculator hook_;
};

}  // namespace qvbedit
