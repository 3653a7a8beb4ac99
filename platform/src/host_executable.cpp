/*
 * Keeps a host executable path that can be set, and answers with ExecutablePath() while the one
 * set is empty.
 */
#include "platform/host_executable.h"

#include "platform/paths.h"

namespace platform {
namespace {

std::string& HostExecutableSet() {
  static std::string path;
  return path;
}

}  // namespace

void SetHostExecutablePath(std::string_view path) { HostExecutableSet() = std::string(path); }

std::string HostExecutablePath() {
  const std::string& set = HostExecutableSet();
  return set.empty() ? ExecutablePath() : set;
}

}  // namespace platform
