#include "zavizadu/base/folder_walker.h"

#include <algorithm>

#include "platform/filefind.h"

namespace zavizadu {

void CFolderWalker::Walk(const std::string& folder, const std::string& mask) {
  folder_ = folder;
  const auto folders = platform::FindFiles(folder, mask, platform::FindWhat::Folders);
  for (const auto& name : platform::FindFiles(folder, mask, platform::FindWhat::Both)) {
    const bool isFolder = std::find(folders.begin(), folders.end(), name) != folders.end();
    if (!(isFolder ? OnFolder(name) : OnFile(name))) return;
  }
}

}  // namespace zavizadu
