#include "hostapi/file_dialogs.h"
#include "ui/file_dialogs.h"

namespace dt {

bool SaveFileDialog(const std::string& filter, const std::string& title, std::string& path) {
  ui::TSaveDialog dialog(nullptr);
  dialog.SetTitle(title);
  dialog.SetFilter(filter);
  dialog.SetFileName(path);
  if (!dialog.Execute()) return false;
  path = dialog.FileName();
  return true;
}

}  // namespace dt
