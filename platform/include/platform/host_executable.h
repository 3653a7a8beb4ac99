#pragma once

#include <string>
#include <string_view>

#include "platform/export.h"

namespace platform {

// The host's program file, as a plug-in reads it to find the host's modules beside it (the
// automation module in bin/). It is the running program unless set: a test that loads plug-ins
// points it at the installed host. An empty path returns it to the running program.
PLATFORM_API void SetHostExecutablePath(std::string_view path);
PLATFORM_API std::string HostExecutablePath();

}  // namespace platform
