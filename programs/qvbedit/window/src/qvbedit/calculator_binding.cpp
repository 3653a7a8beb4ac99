/*
 * Records whether a text was typed before calculating it, because the confirm hook reads that flag
 * during the calculation.
 */
#include "qvbedit/calculator_binding.h"

namespace qvbedit {

CalculatorBinding::CalculatorBinding() : calculator_(prompt_) {
  calculator_.SetConfirmHook(qvbcalc::AskUnlessTyped(prompt_, [this] { return typed_; }));
}

std::string CalculatorBinding::Calculate(std::string_view text, bool typed) {
  typed_ = typed;
  return calculator_.Calculate(text);
}

}  // namespace qvbedit
