#include "ui/file_dialogs.h"

#include "ui/backend.h"

namespace ui {

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TOpenDialog::Execute() {
  FileRequest request;
  request.save = Saves();
  request.title = title_;
  request.filter = filter_;
  request.defaultExt = defaultExt_;
  request.initialDir = initialDir_;
  request.fileName = fileName_;
  request.overwritePrompt = request.save && (options_ & ofOverwritePrompt) != 0;
  request.mustExist = !request.save && (options_ & ofFileMustExist) != 0;
  const std::optional<FileAnswer> answer = CurrentBackend().AskFile(request);
  if (!answer || answer->path.empty()) return false;
  fileName_ = answer->path;
  return true;
}

}  // namespace ui
