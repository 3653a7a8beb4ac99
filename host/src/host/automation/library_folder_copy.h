#pragma once

#include <string>

namespace dt::automation {

// A folder of the libraries as the run's own copy, beside its settings, made on first ask: callers
// write their settings beneath such folders, and a run never writes into the installation. Outside a
// run (no settings folder of its own) the installed folder itself.
std::string RunCopyOfLibraryFolder(const std::string& installed, const std::string& name);

// The run's settings folder kept from an earlier run: each copy there links the modules installed
// now, and no link leads to an installation since moved or removed.
void RelinkRunCopiesOfLibraryFolders();

}  // namespace dt::automation
