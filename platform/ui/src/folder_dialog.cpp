#include "ui/folder_dialog.h"

#include "ui/backend.h"

namespace ui {

bool SelectFolder(const std::string& caption, std::string& folder) {
  FileRequest request;
  request.title = caption;
  request.initialDir = folder;
  const std::optional<FileAnswer> answer = CurrentBackend().AskFile(request);
  if (!answer || answer->path.empty()) return false;
  folder = answer->path;
  return true;
}

}  // namespace ui
