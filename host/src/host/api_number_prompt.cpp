/*
 * Asks for a number until a finite one within the bounds, ends included, is given. If the backend
 * returns no answer the call fails and leaves value, which the prompt shows in angle brackets,
 * untouched.
 */
#include <cmath>

#include "hostapi/number_prompt.h"
#include "platform/numtext.h"
#include "ui/backend.h"

namespace dt {

bool ReadDouble(const std::string& prompt, double& value, double low, double high) {
  const std::string shown = prompt + " [" + platform::FormatG(low, 10) + " .. " + platform::FormatG(high, 10) +
                            "] <" + platform::FormatG(value, 10) + ">";
  for (;;) {
    const auto answer = ui::CurrentBackend().AskText({shown});
    if (!answer) return false;
    double number = 0;
    if (platform::ParseDouble(*answer, number, true) && std::isfinite(number) && number >= low && number <= high) {
      value = number;
      return true;
    }
    ui::CurrentBackend().Notice("number refused: " + *answer);
  }
}

}  // namespace dt
