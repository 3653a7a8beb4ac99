/*
 * Connects the dialogs to the library. A host object passes their requests for texts, errors,
 * files and the database path on to the frame, the file lookup and the host program, while a
 * separate function opens the file chooser. One install call registers both.
 */
#include "vediruvavor/forms/vent_dialog_host.h"

#include <cstring>

#include "vediruvavor/base/file_lookup.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/vent_helpers.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"
#include "hostapi/dialogs.h"
#include "hostapi/types.h"
#include "vediruvavor/dialogs/form_input.h"

namespace vent {
namespace {

class LibraryDialogHost : public dialogs::DialogHost {
 public:
  std::string Text(int id) override { return LoadedText(id); }
  void Error(const std::string& text) override { Host().Error(text); }
  bool FindFile(std::string& path) override { return vent::FindVentFile(path); }
  void TaskAccess(bool on) override { Host().TaskAccess(on); }
  std::string FullPath(int kind, const std::string& name) override { return Host().FullPath(kind, name); }
  bool FileExists(const std::string& path) override { return Host().FileExists(path); }
  std::string DatabasePath() override {
    Frame* frame = LoadedFrame();
    // Before the frame has its objects the path is empty, and ListFilePath passes that on as it
    // is.
    if (!frame || !frame->HasObjects()) return {};
    const auto& db = frame->Config().record.project.database;
    // The field is a fixed array that may be filled to its last byte without a terminator, so its
    // size bounds the length.
    return std::string(db, strnlen(db, sizeof db));
  }
  std::string ListFilePath(int n) override { return ListFileName(DatabasePath(), n); }
  bool YesNo(const std::string& text, const std::string&) override { return Host().YesNo(text) == 1; }
};

// The dialogs' file chooser, started in the host folder of the kind.
bool ChooseFile(int kind, const std::string& subFolder, const std::string& filter, std::string& file) {
  const char* keyword = kind == dt::kFolderLibs ? "libs" : kind == dt::kFolderSettings ? "bin" : "";
  return dialogs::OpenFileDlg(keyword, subFolder, filter, file) && !file.empty();
}

}  // namespace

void InstallDialogHost() {
  // Static because the dialogs are given its address, which must stay valid after this call;
  // repeated installs pass the same object.
  static LibraryDialogHost host;
  dialogs::SetDialogHost(&host);
  SetFileDialog(&ChooseFile);
}

}  // namespace vent
