#pragma once

#include <memory>
#include <string>

#include "hostapi/automation.h"

namespace catalog {

// The host program's path with its file name (the last component only) replaced by `moduleFile`.
std::string PathBesideExecutable(const std::string& executable, const std::string& moduleFile);

// Loads the host's automation module named `moduleFile` from the host program's folder, asks its
// factory for a root and frees the module again (the root lives in the host). Empty when the
// program's path, the module or its factory is missing, or the factory gives nothing.
std::shared_ptr<dt::automation::IDraftonRoot> BindAutomationRoot(const std::string& moduleFile);

}  // namespace catalog
