/*
 * Records help requests in a log that lives as long as the process and passes each new one to the
 * listener, if one is set.
 */
#include "platform/help.h"

#include <utility>

namespace platform {
namespace {

std::vector<HelpRequest>& HelpRequests() {
  static std::vector<HelpRequest> log;
  return log;
}

HelpListener& HelpListenerSlot() {
  static HelpListener listener;
  return listener;
}

}  // namespace

void ShowHelp(std::string_view file, std::uint32_t command, std::string_view topic) {
  HelpRequests().push_back(HelpRequest{std::string(file), command, std::string(topic)});
  // A copy: the listener may replace itself while it runs.
  const HelpListener listener = HelpListenerSlot();
  if (listener) listener(HelpRequests().back());
}

void ShowHelp(std::string_view file, std::uint32_t command, std::uint32_t context) {
  // The number becomes its decimal text, so context 42 is logged as topic "42".
  ShowHelp(file, command, std::string_view(std::to_string(context)));
}

const std::vector<HelpRequest>& HelpLog() { return HelpRequests(); }

void ClearHelpLog() { HelpRequests().clear(); }

// Returns the listener that was set before, so a caller can put it back later.
HelpListener SetHelpListener(HelpListener listener) {
  return std::exchange(HelpListenerSlot(), std::move(listener));
}

}  // namespace platform
