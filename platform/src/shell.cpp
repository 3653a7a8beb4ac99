#include "platform/shell.h"

#include <utility>

namespace platform {
namespace {

std::vector<ShellRequest>& Log() {
  static std::vector<ShellRequest> log;
  return log;
}

ShellListener& Listener() {
  static ShellListener listener;
  return listener;
}

}  // namespace

bool ShellExecute(std::string_view verb, std::string_view file, std::string_view parameters,
                  std::string_view folder) {
  Log().push_back(ShellRequest{std::string(verb), std::string(file), std::string(parameters),
                               std::string(folder)});
  const ShellListener listener = Listener();  // it may replace itself while it runs
  if (listener) listener(Log().back());
  return true;
}

const std::vector<ShellRequest>& ShellLog() { return Log(); }

void ClearShellLog() { Log().clear(); }

ShellListener SetShellListener(ShellListener listener) {
  return std::exchange(Listener(), std::move(listener));
}

}  // namespace platform
