#include "hostapi/file_dialogs.h"
#include "platform/paths.h"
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

bool ChoiceFile(const std::string& mask, const std::string& filter, std::string& path) {
  ui::TOpenDialog dialog(nullptr);
  dialog.SetFilter(filter.empty() ? mask + "|" + mask : filter);
  const std::string ext = platform::ExtractFileExt(mask);
  if (ext.size() > 1 && ext.find('*') == std::string::npos) dialog.SetDefaultExt(ext.substr(1));
  dialog.SetFileName(path);
  if (!dialog.Execute()) return false;
  path = dialog.FileName();
  return true;
}

}  // namespace dt
