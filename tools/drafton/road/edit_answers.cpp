#include "edit_answers.h"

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

}  // namespace

Answered AnswerWithOk(const Runner& runner, const std::string& name, json script, json first) {
  Answered a;
  a.input = std::move(first);
  for (int run = 0; run < kMostRuns; ++run) {
    script["input"] = a.input;
    a.outcome = Run(runner, name, script);
    const std::string& e = a.outcome.error;
    if (a.outcome.ok) {
      if (const std::string other = ClosedOtherwise(a.outcome.log); !other.empty()) {
        a.asksMore = true;
        a.question = "Enter does not press OK: " + other;
        return a;
      }
      a.ok = true;
      return a;
    }
    if (Has(e, "the script left steps unused") && !a.input.empty() && a.input.back().contains("key")) {
      a.input.erase(a.input.size() - 1);
    } else if (Has(e, "the script ended while form")) {
      a.input.push_back({{"key", "Enter"}});
    } else if (Has(e, "request specification") && Has(e, "is not answered")) {
      a.input.push_back({{"request", "specification"}, {"value", json::object()}});
    } else if (e.rfind("message ", 0) == 0 && OffersOk(e)) {
      a.input.push_back({{"message", "OK"}});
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
