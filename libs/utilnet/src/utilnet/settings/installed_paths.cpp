// The paths the settings keep whole, followed into the running installation.

#include "platform/installed_paths.h"
#include "utilnet/settings/lib_param.h"

namespace utilnet {
namespace {

bool Follow(std::string& path) {
  std::string here = platform::InThisInstallation(path);
  if (here == path) return false;
  path = std::move(here);
  return true;
}

}  // namespace

bool CLibParam::FollowInstallation() {
  bool changed = Follow(libProp.libFolder);
  changed = Follow(libProp.lineStyleFile) || changed;
  changed = Follow(libProp.specStyleFile) || changed;
  // A catalogue choice outside the library folder keeps its file whole.
  for (CPart& part : parts)
    for (CSystemProp& system : part.systems)
      for (CParamMap& map : system.paramMaps)
        if (!map.relative) changed = Follow(map.libPath) || changed;
  return changed;
}

}  // namespace utilnet
