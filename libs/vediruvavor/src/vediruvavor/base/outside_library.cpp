#include "vediruvavor/base/outside_library.h"

#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/vent_services.h"

namespace vent {

bool LocateOutsideLibrary(const OutsideLibrary& library, std::string& path) {
  VentHost& host = Host();
  path = host.FullPath(library.folderKind, library.path);
  if (host.FileExists(path)) return true;
  host.Error(LoadedText(library.missingText));
  std::string chosen = library.fileName;
  if (!host.OpenFile(library.folderKind, library.subFolder, LoadedText(library.filterText), chosen) || chosen.empty())
    return false;
  path = chosen;
  return true;
}

}  // namespace vent
