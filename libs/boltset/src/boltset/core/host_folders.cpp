/*
 * Asks the automation root to resolve names to host folder paths.
 */
#include "boltset/core/host_folders.h"

#include "boltset/core/module_state.h"

namespace boltset {

std::string HostFolderPath(const std::string& name, int kind) { return AutomationRoot().FullPathInFolder(name, kind); }

}  // namespace boltset
