#include "qvbcalc/ports.h"

#include "qvbcalc/texts.h"

namespace qvbcalc {

ConfirmHook AskUnlessTyped(PromptPort& prompt, std::function<bool()> typedInThisSession) {
  return [&prompt, typed = std::move(typedInThisSession)](std::string_view command) {
    if (typed && typed()) return true;
    const std::string text = std::string(kConfirmStoredCommand) + std::string(command);
    return prompt.MessageBox(text, kProgramTitle, kStyleYesNo | kStyleQuestion) == kAnswerYes;
  };
}

}  // namespace qvbcalc
