#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "qvbcalc/ports.h"

namespace qvbcalc::test {

// Answers message and input boxes from a script and keeps what was shown.
class ScriptedPrompt : public PromptPort {
 public:
  struct Shown {
    std::string text;
    std::string title;
    int style = 0;
    std::string defaultText;
  };

  std::deque<int> buttons;                         // unanswered: OK
  std::deque<std::optional<std::string>> inputs;  // unanswered: cancelled
  std::vector<Shown> messages;
  std::vector<Shown> inputBoxes;

  int MessageBox(std::string_view text, std::string_view title, int style) override {
    messages.push_back({std::string(text), std::string(title), style, {}});
    if (buttons.empty()) return kAnswerOk;
    const int b = buttons.front();
    buttons.pop_front();
    return b;
  }

  std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override {
    inputBoxes.push_back({std::string(prompt), std::string(title), 0, std::string(defaultText)});
    if (inputs.empty()) return std::nullopt;
    auto a = inputs.front();
    inputs.pop_front();
    return a;
  }
};

}  // namespace qvbcalc::test
