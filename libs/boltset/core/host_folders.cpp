/*
 * Resolves a host folder name to a path through the automation root.
 */
#include "core/host_folders.h"

#include "core/module_state.h"

namespace boltset {

std::string HostFolderPath(const std::string& name, int kind) { return AutomationRoot().FullPathInFolder(name, kind); }

}  // namespace boltset
