#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

// What the Windows shell would open ("open" a document with its program, a help page in the
// help viewer) is recorded, not run: a run must not leave its own control, and tests and the
// trace read what was asked for.
struct ShellRequest {
  std::string verb;        // "open", "print", ... ("" is the default verb)
  std::string file;        // document or program
  std::string parameters;  // its command line, as the caller wrote it
  std::string folder;      // working folder
};

// Records the request, tells the listener, and answers true as a successful shell call would.
PLATFORM_API bool ShellExecute(std::string_view verb, std::string_view file,
                               std::string_view parameters, std::string_view folder);

PLATFORM_API const std::vector<ShellRequest>& ShellLog();
PLATFORM_API void ClearShellLog();

using ShellListener = std::function<void(const ShellRequest&)>;
// Sets the one listener (an empty function removes it) and answers the previous one.
PLATFORM_API ShellListener SetShellListener(ShellListener listener);

}  // namespace platform
