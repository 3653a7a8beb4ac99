/*
 * Resolves library paths against the library folder and switches or creates the process's current
 * folder, with failures reported through the return value and not by exceptions from the
 * filesystem calls.
 */
#include "appbase/files/lib_paths.h"

#include <unistd.h>

#include <filesystem>

#include "appbase/binding/lib_module.h"
#include "libkit/library_dir.h"
#include "platform/paths.h"

namespace appbase {

bool MakeLibPath(std::string& path) {
  if (platform::IsAbsolutePath(path)) return platform::FileExists(path);
  std::string dir = GetLibDir();
  if (dir.empty()) dir = libkit::GetLibraryDir();
  // The two are joined as they are, so the folder has to end in a separator.
  const std::string combined = dir + path;
  if (!platform::FileExists(combined)) return false;
  path = combined;
  return true;
}

int SetOrCreateDir(const std::string& folder, bool create, bool stay) {
  std::error_code ec;
  const std::filesystem::path before = std::filesystem::current_path(ec);
  const std::string resolved = platform::ResolvePath(folder);
  int result = !resolved.empty() && ::chdir(resolved.c_str()) == 0 ? 1 : 0;
  if (result == 0 && create) {
    // One level is made, so the parent has to exist; a folder already there gives 0.
    result = std::filesystem::create_directory(platform::ResolvePathForWrite(folder), ec) ? 1 : 0;
    // Created, not entered: the current folder is the one before.
    return result;
  }
  if (!stay && !before.empty()) std::filesystem::current_path(before, ec);
  return result;
}

}  // namespace appbase
