/*
 * Asks a question answered by 1 for yes, 0 for no and -1 for anything else, and traces a command's
 * end.
 */
#include "hostapi/command_end.h"
#include "ui/driver.h"
#include "ui/messagebox.h"

namespace dt {

int YesNo(const std::string& text) {
  switch (ui::MessageBox(text, "Вопрос", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION)) {
    case ui::IDYES:
      return 1;
    case ui::IDNO:
      return 0;
    default:
      return -1;
  }
}

void EndCommand() { ui::TheDriver().Trace("end of command"); }

}  // namespace dt
