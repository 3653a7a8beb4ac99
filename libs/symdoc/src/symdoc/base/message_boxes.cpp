#include "symdoc/base/message_boxes.h"

#include "symdoc/base/ids.h"
#include "symdoc/base/strings.h"
#include "ui/messagebox.h"

namespace symdoc {

bool WarnBox(int id) {
  ui::MessageBox(TableText(id), TableText(kStrCaption), ui::MB_OK | ui::MB_ICONEXCLAMATION);
  return false;
}

int AskYesNoBox(const std::string& name, int id) {
  std::string text = TableText(id);
  if (!name.empty()) text += " " + name + "?";
  return ui::MessageBox(text, TableText(kStrCaption), ui::MB_YESNO | ui::MB_ICONQUESTION);
}

int RangeMessage(int nameId, int min, int max) {
  // The table's text holds %s and two %i: it is filled piece by piece, never used as a format.
  std::string text = TableText(kStrRange);
  const auto put = [&text](const std::string& marker, const std::string& value) {
    if (const std::size_t at = text.find(marker); at != std::string::npos) text.replace(at, marker.size(), value);
  };
  put("%s", TableText(nameId));
  put("%i", std::to_string(min));
  put("%i", std::to_string(max));
  return ui::MessageBox(text, TableText(kStrCaption), ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

}  // namespace symdoc
