/*
 * Builds the path of a file next to a module and takes a fragment library's name out of a path, by
 * plain string work that accepts both kinds of slash.
 */
#include "catalog/model/file_texts.h"

#include "catalog/model/own_module.h"
#include "platform/paths.h"

namespace catalog {

bool FileExistsBesideModule(std::string& path, const std::string& fileName, const std::string& modulePath) {
  path.clear();
  const auto slash = modulePath.find_last_of("/\\");
  if (modulePath.empty() || slash == std::string::npos) return false;
  // The path is set before the test, so after a false answer it can still name the missing file.
  path = modulePath.substr(0, slash + 1) + fileName;
  return platform::FileExists(path);
}

bool FileExistsBesideModule(std::string& path, const std::string& fileName) {
  return FileExistsBesideModule(path, fileName, OwnModulePath());
}

std::string LfrBaseName(const std::string& path) {
  const auto lfr = path.find(".lfr");
  if (lfr == std::string::npos) return {};
  // The search runs back from ".lfr", ignoring later separators: "C:\a.lfr\b.lfr" gives "a".
  const auto slash = path.find_last_of("/\\", lfr);
  if (slash == std::string::npos) return {};
  return path.substr(slash + 1, lfr - slash - 1);
}

}  // namespace catalog
