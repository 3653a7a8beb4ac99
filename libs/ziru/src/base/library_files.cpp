/*
 * Finds the folder the library works from and the data files in it, with an override that takes
 * precedence when it is set.
 */
#include "base/library_files.h"

#include "platform/module.h"
#include "platform/paths.h"

namespace ziru {
namespace {

std::string& LibraryDirOverride() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string GetLibraryDir() {
  if (!LibraryDirOverride().empty()) return LibraryDirOverride();
  // The address of a function in this code identifies the module holding it, which need not be the
  // host's executable.
  const std::string module = platform::ModulePathOf(reinterpret_cast<const void*>(&GetLibraryDir));
  return platform::IncludeTrailingPathDelimiter(platform::ExtractFileDir(module));
}

void SetLibraryDirForTests(const std::string& folder) {
  LibraryDirOverride() = folder.empty() ? std::string() : platform::IncludeTrailingPathDelimiter(folder);
}

// The folder itself is tried before Load, so a table beside the library hides one of the same name
// there.
std::string FindLoadFile(const std::string& name) {
  const std::string dir = GetLibraryDir();
  for (const std::string& candidate : {dir + name, dir + "Load/" + name})
    if (platform::FileExists(candidate)) return candidate;
  return {};
}

}  // namespace ziru
