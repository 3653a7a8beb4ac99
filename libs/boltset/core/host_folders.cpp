#include "core/host_folders.h"

#include "hostapi/host.h"
#include "platform/paths.h"

namespace boltset {

std::string HostFolderPath(const std::string& name, int kind) {
  std::string path = dt::FullPathOf(kind, name);
  if (name.empty() && !path.empty()) path = platform::IncludeTrailingPathDelimiter(path);
  return path;
}

}  // namespace boltset
