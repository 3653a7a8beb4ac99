/*
 * Starts no program itself: each request is appended to a process-wide log that lasts until
 * cleared, then passed to the single installed listener, if there is one.
 */
#include "platform/shell.h"

#include <utility>

namespace platform {
namespace {

std::vector<ShellRequest>& ShellRequests() {
  static std::vector<ShellRequest> log;
  return log;
}

ShellListener& ShellListenerSlot() {
  static ShellListener listener;
  return listener;
}

}  // namespace

bool ShellExecute(std::string_view verb, std::string_view file, std::string_view parameters,
                  std::string_view folder) {
  ShellRequests().push_back(ShellRequest{std::string(verb), std::string(file), std::string(parameters),
                               std::string(folder)});
  const ShellListener listener = ShellListenerSlot();  // it may replace itself while it runs
  if (listener) listener(ShellRequests().back());
  return true;
}

const std::vector<ShellRequest>& ShellLog() { return ShellRequests(); }

void ClearShellLog() { ShellRequests().clear(); }

ShellListener SetShellListener(ShellListener listener) {
  // Handing back the previous listener lets a caller reinstate it later; an empty one stops
  // notifications while requests are still logged.
  return std::exchange(ShellListenerSlot(), std::move(listener));
}

}  // namespace platform
