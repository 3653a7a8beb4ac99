#include "edit_answers.h"

#include <set>
#include <sstream>

namespace road {
namespace {

using nlohmann::json;

constexpr int kMostRuns = 8;

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The trace's lines "form X closed: R" whose R is not OK: a default button that is not the OK one.
std::string ClosedOtherwise(const std::string& log) {
  std::istringstream lines(log);
  std::string line;
  while (std::getline(lines, line)) {
    const auto at = line.find(" closed: ");
    if (line.find("form ") == std::string::npos || at == std::string::npos) continue;
    if (line.substr(at + 9) != "OK") return line.substr(line.find("form "));
  }
  return "";
}

// A message box offering OK: its label ends with the button names ("... OK" or "... OK/Cancel").
bool OffersOk(const std::string& error) {
  const auto at = error.find(" is not answered");
  if (at == std::string::npos) return false;
  const std::string label = error.substr(0, at);
  const auto blank = label.rfind(' ');
  const std::string buttons = "/" + label.substr(blank + 1) + "/";
  return Has(buttons, "/OK/");
}

// How many of the answers the run took, by the trace: a step not taken yet is where the answer of
// the question that stopped the run goes.
std::size_t AnswersTaken(const std::string& log) {
  std::istringstream lines(log);
  std::string line;
  std::size_t taken = 0;
  while (std::getline(lines, line)) {
    line.erase(0, line.find_first_not_of(' '));
    if (line.rfind("key Enter at ", 0) == 0 || line.rfind("click ", 0) == 0) ++taken;
    else if (line.rfind("request specification ", 0) == 0 && Has(line, " -> ") && !Has(line, "(default)")) ++taken;
    else if (line.rfind("message ", 0) == 0 && Has(line, " -> OK") && !Has(line, "(default)")) ++taken;
  }
  return taken;
}

// Forms whose default button is not their OK (Enter in them cancels): their OK button by name.
struct OkButton {
  const char* form;
  const char* button;
};
// The ventilation library's element forms take Enter for Cancel.
constexpr OkButton kOkButtons[] = {
    {"TConRectDlg", "pButtonOk"},   {"TCutRectDlg", "pButtonOk"},    {"TInsertCirDlg", "pButtonOk"},
    {"TInsertRectDlg", "pButtonOk"}, {"TReshetkaDlg", "pButtonOk"},  {"TShiftRectDlg", "pButtonOk"},
    {"TThreeRectDlg", "pButtonOk"}, {"TVentCnlDlg", "pButtonOk"},
};

// The OK button of the form a text names ("form TConRectDlg closed: Cancel", "... while form
// TVentCnlDlg \"...\" is open"); null for a form Enter answers.
const char* OkButtonOf(const std::string& text) {
  for (const OkButton& b : kOkButtons)
    if (Has(text, std::string("form ") + b.form + " ")) return b.button;
  return nullptr;
}

}  // namespace

Answered AnswerWithOk(const Runner& runner, const std::string& name, json script, json first) {
  Answered a;
  a.input = std::move(first);
  std::set<std::string> seen;
  for (int run = 0; run < kMostRuns; ++run) {
    script["input"] = a.input;
    a.outcome = Run(runner, name, script);
    const std::string& e = a.outcome.error;
    // OK that leaves the form open, or brings back the question it answered: the form wants more.
    if (!a.outcome.ok && !seen.insert(e).second) {
      a.asksMore = true;
      a.question = "OK does not end it: " + e;
      return a;
    }
    const std::size_t at = std::min(AnswersTaken(a.outcome.log), a.input.size());
    const auto answer = [&](json step) { a.input.insert(a.input.begin() + static_cast<std::ptrdiff_t>(at), std::move(step)); };
    if (a.outcome.ok) {
      if (const std::string other = ClosedOtherwise(a.outcome.log); !other.empty()) {
        // The step that closed it is the last one taken before the form closed.
        const std::size_t closedBy = AnswersTaken(a.outcome.log.substr(0, a.outcome.log.find(other)));
        const char* button = OkButtonOf(other);
        if (button && closedBy > 0 && closedBy <= a.input.size() && a.input[closedBy - 1].contains("key")) {
          a.input[closedBy - 1] = {{"click", button}};
          continue;
        }
        a.asksMore = true;
        a.question = "Enter does not press OK: " + other;
        return a;
      }
      a.ok = true;
      return a;
    }
    if (Has(e, "the script left steps unused") && !a.input.empty() && a.input.back().contains("key")) {
      a.input.erase(a.input.size() - 1);
    } else if (Has(e, "the script ended while form") || Has(e, "but the form waits for input") ||
               Has(e, "but no message box is shown")) {
      const char* button = OkButtonOf(e);
      answer(button ? json{{"click", button}} : json{{"key", "Enter"}});
    } else if (Has(e, "request specification") && Has(e, "is not answered")) {
      answer({{"request", "specification"}, {"value", json::object()}});
    } else if (e.rfind("message ", 0) == 0 && OffersOk(e)) {
      answer({{"message", "OK"}});
    } else if (Has(e, "control \"") && Has(e, "\" is disabled")) {
      // OK stays off until something else is done in the form (a calculation, a choice).
      a.asksMore = true;
      a.question = "OK is disabled: " + e.substr(e.find("form "));
      return a;
    } else if (Has(e, "is not answered by the script")) {
      a.asksMore = true;
      a.question = e.substr(0, e.find(" is not answered"));
      return a;
    } else {
      a.question = e;  // a failure of the edit itself
      return a;
    }
  }
  a.asksMore = true;
  a.question = "no answers of OK found in " + std::to_string(kMostRuns) + " runs: " + a.outcome.error;
  return a;
}

}  // namespace road
