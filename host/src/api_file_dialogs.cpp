#include <nlohmann/json.hpp>

#include "hostapi/file_dialogs.h"
#include "ui/driver.h"

namespace dt {

bool SaveFileDialog(const std::string& filter, const std::string& title, std::string& path) {
  // Unanswered, the dialog is cancelled, as a person closing it would.
  const nlohmann::json answer =
      ui::TheDriver().TakeRequestAnswer("savefile", nullptr, title + " [" + filter + "] " + path);
  if (!answer.is_string() || answer.get<std::string>().empty()) return false;
  path = answer.get<std::string>();
  return true;
}

}  // namespace dt
