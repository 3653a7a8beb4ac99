#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

// Help is never shown here: every request the libraries make (WinHelp, HTML help) is recorded
// so that tests and the trace can tell what was asked for.
struct HelpRequest {
  std::string file;         // help file as the caller named it
  std::uint32_t command = 0;  // the caller's help command (context, index, key, quit, ...)
  std::string topic;        // context number as decimal text, keyword, or topic path
};

// Records a request and tells the listener, if there is one.
PLATFORM_API void ShowHelp(std::string_view file, std::uint32_t command, std::string_view topic);
// The same with a numeric help context.
PLATFORM_API void ShowHelp(std::string_view file, std::uint32_t command, std::uint32_t context);

// Every request since the last ClearHelpLog, oldest first.
PLATFORM_API const std::vector<HelpRequest>& HelpLog();
PLATFORM_API void ClearHelpLog();

using HelpListener = std::function<void(const HelpRequest&)>;
// Sets the one listener (an empty function removes it) and answers the previous one, so that a
// subscriber can chain to it.
PLATFORM_API HelpListener SetHelpListener(HelpListener listener);

}  // namespace platform
