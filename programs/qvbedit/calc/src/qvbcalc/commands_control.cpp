#include <cmath>

#include "qvbcalc/commands.h"
#include "qvbcalc/cp1251.h"
#include "qvbcalc/arithmetic.h"
#include "qvbcalc/numbers.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

bool IsNumberTypeName(const std::string& type) { return type == kTypeInteger || type == kTypeReal; }

void Choose(CommandRun& run, bool byCase) {
  std::string selector;
  if (byCase) selector = run.Next().value_or("");
  enum class Search { Searching, Matched, Else } search = Search::Searching;
  while (run.More() && search == Search::Searching) {
    const std::string label = run.Between(",", ":");
    const std::string upper = U8(UpperCp1251(U32(label)));
    if (upper == "ELSE" || upper == "ИНАЧЕ") {
      search = Search::Else;
      break;
    }
    std::string value = Arithmetic(run.state, label);
    if (value.find(',') != std::string::npos) {
      run.result() = byCase ? kCaseError : kSwitchError;
      return;
    }
    if (!byCase && StrictNumber(value) > 0) search = Search::Matched;
    value = run.Restore(value);
    const int cursor = run.state.cursor.value;
    if (cursor == 0 || cursor >= static_cast<int>(U32(run.text()).size())) break;
    if (byCase && (value == selector || (IsNumberTypeName(TypeOfText(value)) &&
                                         IsNumberTypeName(TypeOfText(selector)) &&
                                         ReadNumber(value) == ReadNumber(selector)))) {
      search = Search::Matched;
    }
  }
  // Without a match the text after the last label is, for well-formed alternatives, empty: "0".
  run.result() = run.Evaluate(run.Between(":", ","));
}

}  // namespace

void Msg(CommandRun& run) {
  const std::string text = run.Next().value_or("");
  const std::string title = run.Next().value_or("");
  const std::optional<std::string> style = run.Next();
  const int flags = style ? RoundToWidth(ReadNumber(*style), 32) : 0;
  run.result() = std::to_string(run.prompt.MessageBox(text, title, flags));
}

void In(CommandRun& run) {
  const std::string prompt = run.Next().value_or("");
  const std::string title = run.Next().value_or("");
  const std::string answer = run.Next().value_or("");
  run.result() = run.prompt.InputBox(prompt, title, answer).value_or("");
}

void If(CommandRun& run) {
  // Neither the condition nor the value if true is evaluated; a condition written as a group
  // has been replaced by its value already.
  const std::string condition = run.NextText().value_or("");
  const std::string ifTrue = run.NextText().value_or("");
  if (std::floor(ReadNumber(condition)) > 0) {
    run.result() = run.Restore(ifTrue);
    return;
  }
  run.result() = run.Next().value_or("");
}

void Case(CommandRun& run) { Choose(run, true); }
void Switch(CommandRun& run) { Choose(run, false); }

void Exit(CommandRun& run) {
  run.state.historyCursor = static_cast<int>(run.state.history.size());
  run.result() = kDone;
}

void Erase(CommandRun& run) {
  const std::string mode = run.Next().value_or("");
  run.result() = kNotDone;
  if (mode == "1") {
    run.state.variables.Reset();
  } else {
    run.state.variables.RemoveUnderscored();
  }
  run.result() = kDone;
}

}  // namespace qvbcalc
