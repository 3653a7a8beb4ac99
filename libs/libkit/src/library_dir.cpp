#include "libkit/library_dir.h"

#include "platform/module.h"
#include "platform/paths.h"

namespace libkit {
namespace {

std::string& LibraryDirOverride() {
  static std::string folder;
  return folder;
}

// The module a piece of code lies in does not change while it runs; the tables ask for its folder
// on every row they open.
const std::string& ModuleDir() {
  static const std::string dir = platform::IncludeTrailingPathDelimiter(
      platform::ExtractFileDir(platform::ModulePathOf(reinterpret_cast<const void*>(&ModuleDir))));
  return dir;
}

}  // namespace

std::string GetLibraryDir() {
  if (!LibraryDirOverride().empty()) return LibraryDirOverride();
  return ModuleDir();
}

void SetLibraryDirForTests(const std::string& folder) {
  LibraryDirOverride() = folder.empty() ? std::string() : platform::IncludeTrailingPathDelimiter(folder);
}

}  // namespace libkit
