#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qvbcalc/variables.h"

namespace qvbedit {

// What the value boxes ask of the calculator: the value of a typed text, and the history that Up and
// Down browse. The program binds the calculator library to it.
class CalculatorHook {
 public:
  virtual ~CalculatorHook() = default;
  // The text for the box: the value, or the text itself when it does not calculate. `typed` tells
  // whether the person typed in the box, or the text came in with a stored value (commands with side
  // effects are then confirmed first).
  virtual std::string Calculate(std::string_view text, bool typed) = 0;
  virtual std::optional<std::string> HistoryUp() = 0;
  virtual std::optional<std::string> HistoryDown() = 0;
  // The calculator's variables, which the popup value list offers; none without a calculator.
  virtual qvbcalc::VariablesTable* Variables() { return nullptr; }
};

// No calculator: texts stay as typed and there is no history.
class NoCalculator : public CalculatorHook {
 public:
  std::string Calculate(std::string_view text, bool) override { return std::string(text); }
  std::optional<std::string> HistoryUp() override { return std::nullopt; }
  std::optional<std::string> HistoryDown() override { return std::nullopt; }
};

}  // namespace qvbedit
