#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

// The folders a scripted run keeps its files in: its output folder and its settings folder. A file
// or folder a dialog answers, and a folder read back from settings, must lie in one of them (after
// links are followed): a run never writes outside. Outside a run none are set and every path is
// allowed.
PLATFORM_API void SetRunFolders(std::vector<std::string> folders);
PLATFORM_API const std::vector<std::string>& RunFolders();

// True when no run folders are set or the path, made absolute and resolved through links as far
// as it exists, lies in one of them (or is one).
PLATFORM_API bool InsideRunFolders(std::string_view path);

// A stored path kept where the run may write: the path itself when InsideRunFolders holds, else its
// last name under the run's first folder ("/elsewhere/Projects" -> "<out>/Projects"; a path without
// a name: the folder itself).
PLATFORM_API std::string KeptInRunFolders(std::string_view path);

// Sets the run's folders for as long as it lives, then puts back the ones before.
class PLATFORM_API RunFoldersScope {
 public:
  explicit RunFoldersScope(std::vector<std::string> folders);
  ~RunFoldersScope();
  RunFoldersScope(const RunFoldersScope&) = delete;
  RunFoldersScope& operator=(const RunFoldersScope&) = delete;

 private:
  std::vector<std::string> previous_;
};

}  // namespace platform
