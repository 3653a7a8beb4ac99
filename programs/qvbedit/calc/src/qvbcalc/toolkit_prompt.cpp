#include "qvbcalc/toolkit_prompt.h"

#include "qvbcalc/texts.h"
#include "ui/inputbox.h"
#include "ui/messagebox.h"

namespace qvbcalc {

int ToolkitPrompt::MessageBox(std::string_view text, std::string_view title, int style) {
  // A box without a title of its own shows the program's.
  const std::string caption = title.empty() ? std::string(kProgramTitle) : std::string(title);
  return ui::MessageBox(std::string(text), caption, static_cast<unsigned>(style));
}

std::optional<std::string> ToolkitPrompt::InputBox(std::string_view prompt, std::string_view title,
                                                   std::string_view defaultText) {
  const std::string caption = title.empty() ? std::string(kProgramTitle) : std::string(title);
  return ui::InputBox(std::string(prompt), caption, std::string(defaultText));
}

}  // namespace qvbcalc
