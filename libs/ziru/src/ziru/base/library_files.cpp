/*
 * Looks for a table beside the library first, so a copy there hides one in Load/.
 */
#include "ziru/base/library_files.h"

#include "platform/paths.h"

namespace ziru {

std::string FindLoadFile(const std::string& name) {
  const std::string dir = GetLibraryDir();
  for (const std::string& candidate : {dir + name, dir + "Load/" + name})
    if (platform::FileExists(candidate)) return candidate;
  return {};
}

}  // namespace ziru
