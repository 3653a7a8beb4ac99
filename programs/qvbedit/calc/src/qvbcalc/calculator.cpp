#include "qvbcalc/calculator.h"

#include <algorithm>
#include <climits>

#include "qvbcalc/commands.h"
#include "qvbcalc/cp1251.h"
#include "qvb/text_routines.h"
#include "qvbcalc/arithmetic.h"
#include "qvbcalc/failure.h"
#include "qvbcalc/texts.h"

namespace qvbcalc {
namespace {

// Results from extra groups that the values themselves bring in, on top of the typed ones.
constexpr int kExtraGroups = 100;

std::string TrimBlanks(std::string_view s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string_view::npos) return {};
  const std::size_t b = s.find_last_not_of(' ');
  return std::string(s.substr(a, b - a + 1));
}

// An error result's first word is "!": from its first non-blank character up to the next blank.
bool IsErrorResult(std::string_view value) {
  const std::size_t a = value.find_first_not_of(' ');
  if (a == std::string_view::npos) return false;
  const std::size_t blank = value.find(' ', a);
  return blank != std::string_view::npos && value.substr(a, blank - a) == "!";
}

void CheckCommandLength(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(kMaxTextLength) &&
      U32(text).size() > static_cast<std::size_t>(kMaxTextLength)) {
    throw CalcFailure("text too long");
  }
}

// The piece of a text after its first "(" (a run counting as one) up to the next ")", or to
// the end when none follows.
std::string AfterFirstOpen(const std::string& s) {
  std::size_t i = s.find('(');
  if (i == std::string::npos) return {};
  while (i < s.size() && s[i] == '(') ++i;
  const std::size_t close = s.find(')', i);
  return s.substr(i, close == std::string::npos ? std::string::npos : close - i);
}

std::string InnermostGroup(const std::string& t) {
  const std::size_t firstOpen = t.find('(');
  const bool closes = t.find(')', firstOpen) != std::string::npos;
  std::string s = t;
  for (;;) {
    std::string p = AfterFirstOpen(s);
    if (p.find('(') == std::string::npos || !closes) break;
    s = std::move(p);
  }
  return AfterFirstOpen(s);
}

}  // namespace

Calculator::Calculator(PromptPort& prompt) : prompt_(prompt) {}

std::string Calculator::Calculate(std::string_view typed) {
  std::string value;
  try {
    value = EvalBrackets(std::string(typed));
  } catch (const CalcFailure&) {
    return std::string(typed);
  }
  std::string answer = IsErrorResult(value) ? std::string(typed) : std::move(value);
  if (answer != typed) {
    state_.history.emplace_back(typed);
    state_.historyCursor = static_cast<int>(state_.history.size());
  }
  return answer;
}

std::optional<std::string> Calculator::HistoryUp() {
  state_.historyCursor = std::max(state_.historyCursor - 1, 0);
  if (state_.historyCursor >= static_cast<int>(state_.history.size())) return std::nullopt;
  return state_.history[static_cast<std::size_t>(state_.historyCursor)];
}

std::optional<std::string> Calculator::HistoryDown() {
  const int n = static_cast<int>(state_.history.size());
  state_.historyCursor = std::min(state_.historyCursor + 1, n);
  if (state_.historyCursor >= n) return std::nullopt;
  return state_.history[static_cast<std::size_t>(state_.historyCursor)];
}

std::string Calculator::EvalBrackets(std::string text) {
  if (text.empty() || text == " ") return {};
  int groupsLeft = static_cast<int>(std::count(text.begin(), text.end(), '(')) + kExtraGroups;
  while (text.find('(') != std::string::npos) {
    CheckCommandLength(text);
    // A "(" without ")" can never be replaced; nor can a value that brings its group back.
    if (--groupsLeft < 0) return kBracketError;
    const std::string group = InnermostGroup(text);
    EvalGroup(group);
    if (IsErrorResult(state_.result)) return state_.result;
    std::string replaced = qvb::Replace(text, "(" + group + ")", state_.result);
    if (replaced == text) return kBracketError;
    text = std::move(replaced);
  }
  EvalGroup(text);
  return state_.result;
}

void Calculator::EvalGroup(std::string_view group) {
  state_.result.clear();
  const std::string command = TrimBlanks(group) + " ";
  CheckCommandLength(command);
  const std::string_view withoutEquals =
      command.starts_with('=') ? std::string_view(command).substr(1) : std::string_view(command);
  if (!RunCommand(command, withoutEquals)) Arithmetic(state_, command);
}

bool Calculator::RunCommand(const std::string& command, std::string_view withoutEquals) {
  const std::size_t from = withoutEquals.find_first_not_of(' ');
  const std::size_t comma = withoutEquals.find(',');
  if (from == std::string_view::npos || comma == std::string_view::npos || comma < from) return false;
  const std::string word = U8(UpperCp1251(U32(withoutEquals.substr(from, comma - from))));
  const Command* found = FindCommand(word);
  if (!found) return false;
  if ((found->sideEffects || found->readsNamedFile) && confirm_ && !confirm_(TrimBlanks(command))) {
    state_.result = kNotDone;
    return true;
  }
  try {
    CommandRun run(state_, prompt_, command, found->form);
    found->run(run);
  } catch (const CalcFailure&) {
    // The failure rule: the command ends and keeps the result it had.
  }
  return true;
}

CommandRun::CommandRun(CalcState& s, PromptPort& p, std::string_view text, ArgumentForm form)
    : state(s), prompt(p), form_(form) {
  std::string t = qvb::Replace(text, "','", "'|'");
  if (form == ArgumentForm::Colon) t = qvb::Replace(t, "':'", "';'");
  t = qvb::Replace(t, ",,", ", ,");
  if (form == ArgumentForm::LineBreaks) t = qvb::Replace(t, "$", "\r\n");
  text_ = std::move(t);
  state.cursor.value = 1;
}

std::string CommandRun::Between(std::string_view left, std::string_view right) {
  // The cursor itself is the start position: where the search gives up without writing the
  // cursor, the cursor is left at the position it reached.
  std::int32_t start = state.cursor.value;
  state.cursor.value = INT32_MIN;
  std::string token = qvb::Between(text_, start, left, right, state.cursor);
  if (state.cursor.value == INT32_MIN) state.cursor.value = start;
  return token;
}

std::optional<std::string> CommandRun::NextText() {
  if (!More()) return std::nullopt;
  return Between(",", ",");
}

std::optional<std::string> CommandRun::Next() {
  std::optional<std::string> text = NextText();
  if (!text) return std::nullopt;
  return Evaluate(*text);
}

std::string CommandRun::Evaluate(std::string_view text) { return Restore(Arithmetic(state, text)); }

std::string CommandRun::Restore(std::string_view value) const {
  std::string v = qvb::Replace(value, "'|'", ",");
  if (form_ == ArgumentForm::Colon) v = qvb::Replace(v, "';'", ":");
  return v;
}

std::string TextForm(std::string_view text) {
  std::string out = "\"";
  out += text;
  out += '"';
  return out;
}

}  // namespace qvbcalc
