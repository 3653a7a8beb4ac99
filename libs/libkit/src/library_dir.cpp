#include "libkit/library_dir.h"

#include "platform/module.h"
#include "platform/paths.h"

namespace libkit {
namespace {

std::string& LibraryDirOverride() {
  static std::string folder;
  return folder;
}

}  // namespace

std::string GetLibraryDir() {
  if (!LibraryDirOverride().empty()) return LibraryDirOverride();
  const std::string module = platform::ModulePathOf(reinterpret_cast<const void*>(&GetLibraryDir));
  return platform::IncludeTrailingPathDelimiter(platform::ExtractFileDir(module));
}

void SetLibraryDirForTests(const std::string& folder) {
  LibraryDirOverride() = folder.empty() ? std::string() : platform::IncludeTrailingPathDelimiter(folder);
}

}  // namespace libkit
