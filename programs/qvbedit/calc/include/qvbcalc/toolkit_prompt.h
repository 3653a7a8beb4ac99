#pragma once

#include "qvbcalc/ports.h"

namespace qvbcalc {

// The prompt port on the toolkit: MSG's message box with its style as the box's flags, IN's input
// box. Both are answered by the back end in use (a script: "message" and "input" requests).
class ToolkitPrompt : public PromptPort {
 public:
  int MessageBox(std::string_view text, std::string_view title, int style) override;
  std::optional<std::string> InputBox(std::string_view prompt, std::string_view title,
                                      std::string_view defaultText) override;
};

}  // namespace qvbcalc
