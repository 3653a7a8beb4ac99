#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "qvbcalc/ports.h"
#include "qvbcalc/state.h"

namespace qvbcalc {

// The calculator entry of the value boxes: bracket groups innermost first, commands of the
// command language in Latin or Russian, and arithmetic for every other group.
class Calculator {
 public:
  explicit Calculator(PromptPort& prompt);

  // The text for the box: the value of `typed`, or `typed` itself when the calculation ends in an
  // error or a failure. A successful calculation that changes the text appends `typed` to the
  // history and puts the history cursor after it.
  std::string Calculate(std::string_view typed);

  // Up and Down of a value box: the cursor moves one entry (not below 0, not past the history's
  // end) and the entry there is answered; nothing after the last entry.
  std::optional<std::string> HistoryUp();
  std::optional<std::string> HistoryDown();

  // Replaces the hook asked before commands with side effects (none: they all run).
  void SetConfirmHook(ConfirmHook hook) { confirm_ = std::move(hook); }

  CalcState& state() { return state_; }
  const CalcState& state() const { return state_; }

  // The steps of Calculate, for the tests of the language.
  std::string EvalBrackets(std::string text);
  void EvalGroup(std::string_view group);
  // Runs the command that opens the group, if any; false when no command word matched.
  bool RunCommand(const std::string& command, std::string_view withoutEquals);

 private:
  PromptPort& prompt_;
  ConfirmHook confirm_;
  CalcState state_;
};

}  // namespace qvbcalc
