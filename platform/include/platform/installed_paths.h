#pragma once

#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// A path a settings file keeps whole, as it was written inside an installation's libs, templates or
// settings folder ("/old/libs/Utilnet/DB"), taken at the same place in this installation's folder
// when something stands there and the installation it names is gone or is another one (a reinstall,
// a second machine, the installation moved): a library reads the data of the installation it runs
// from. Anything else comes back as stored: a path of this installation, one outside every
// installation, one this installation has nothing at (the caller says what it cannot find).
// `probe` is what the existence test appends (a database kept without its ".pbd").
PLATFORM_API std::string InThisInstallation(std::string_view stored, std::string_view probe = {});

}  // namespace platform
