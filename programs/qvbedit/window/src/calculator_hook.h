#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qvbedit {

// What the value boxes ask of the calculator: the value of a typed text, and the history that Up and
// Down browse. The program binds the calculator library to it.
class CalculatorHook {
 public:
  virtual ~CalculatorHook() = default;
  // The text for the box: the value, or the typed text itself when it does not calculate.
  virtual std::string Calculate(std::string_view typed) = 0;
  virtual std::optional<std::string> HistoryUp() = 0;
  virtual std::optional<std::string> HistoryDown() = 0;
};

// No calculator: texts stay as typed and there is no history.
class NoCalculator : public CalculatorHook {
 public:
  std::string Calculate(std::string_view typed) override { return std::string(typed); }
  std::optional<std::string> HistoryUp() override { return std::nullopt; }
  std::optional<std::string> HistoryDown() override { return std::nullopt; }
};

}  // namespace qvbedit
