/*
 * Asks the backend for a text; InputQuery offers value as the default and overwrites it only when
 * an answer comes back, even an empty one.
 */
#include "ui/inputbox.h"

#include "ui/backend.h"

namespace ui {

std::optional<std::string> InputBox(const std::string& prompt, const std::string& title,
                                    const std::string& defaultText) {
  return CurrentBackend().AskInput(InputRequest{prompt, title, defaultText});
}

bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value) {
  std::optional<std::string> answer = InputBox(prompt, caption, value);
  if (!answer) return false;
  value = std::move(*answer);
  return true;
}

}  // namespace ui
