#include "base/outside_library.h"

#include "dialog_host.h"
#include "base/vent_host.h"

namespace vent {

bool LocateOutsideLibrary(const OutsideLibrary& library, std::string& path) {
  VentHost& host = Host();
  path = host.FullPath(library.folderKind, library.path);
  if (host.FileExists(path)) return true;
  host.Error(dialogs::TheDialogHost().Text(library.missingText));
  std::string chosen = library.fileName;
  if (!host.OpenFile(library.folderKind, library.subFolder, dialogs::TheDialogHost().Text(library.filterText), chosen) ||
      chosen.empty())
    return false;
  path = chosen;
  return true;
}

}  // namespace vent
