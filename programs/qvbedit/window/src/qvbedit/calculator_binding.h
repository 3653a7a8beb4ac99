#pragma once

#include "qvbedit/calculator_hook.h"
#include "qvbcalc/calculator.h"
#include "qvbcalc/toolkit_prompt.h"

namespace qvbedit {

// The calculator library behind the value boxes: its prompts go to the toolkit, and a command with
// side effects that came in with a stored value is confirmed first.
class CalculatorBinding : public CalculatorHook {
 public:
  CalculatorBinding();
  CalculatorHook& Hook() { return *this; }
  qvbcalc::Calculator& Calculator() { return calculator_; }

  std::string Calculate(std::string_view text, bool typed) override;
  std::optional<std::string> HistoryUp() override { return calculator_.HistoryUp(); }
  std::optional<std::string> HistoryDown() override { return calculator_.HistoryDown(); }
  qvbcalc::VariablesTable* Variables() override { return &calculator_.state().variables; }

 private:
  qvbcalc::ToolkitPrompt prompt_;
  qvbcalc::Calculator calculator_;
  bool typed_ = false;
};

}  // namespace qvbedit
