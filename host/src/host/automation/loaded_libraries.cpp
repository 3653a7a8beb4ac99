/*
 * Keeps one process-wide table of loaded libraries in two maps, from resolved file to handle and
 * from handle to the owned library. Loading fills both maps, running a command looks up the
 * second, and releasing empties both together, so a handle from before is then refused.
 */
#include "host/automation/loaded_libraries.h"

#include <map>
#include <memory>

#include "host/library_loader.h"
#include "platform/paths.h"

namespace host {
namespace {

struct AutomationLibraries {
  std::map<std::string, std::int32_t> handleOfFile;
  std::map<std::int32_t, std::unique_ptr<LoadedLibrary>> libraries;
  // Release does not reset this, so an old handle cannot come to name a library loaded later. The
  // first handle is 256, then 257; 0 is left to mean failure.
  std::int32_t next = 0x100;
};

AutomationLibraries& Libraries() {
  static AutomationLibraries libraries;
  return libraries;
}

}  // namespace

std::int32_t LoadLibraryForAutomation(const std::string& path) {
  const std::string file = platform::ResolvePath(path);
  if (file.empty()) return 0;
  AutomationLibraries& all = Libraries();
  if (const auto it = all.handleOfFile.find(file); it != all.handleOfFile.end()) return it->second;
  std::unique_ptr<LoadedLibrary> library;
  try {
    library = LoadedLibrary::Load(file);
  } catch (const std::exception&) {
    return 0;  // the caller is told by the handle 0, as by a failed LoadLibrary
  }
  // Reached only after a successful load: a failed one uses up no number and leaves no entry, so
  // asking again tries again.
  const std::int32_t handle = all.next++;
  all.handleOfFile[file] = handle;
  all.libraries[handle] = std::move(library);
  return handle;
}

bool RunLoadedLibraryCommand(std::int32_t handle, int command, dt::automation::IParamStruct& params) {
  AutomationLibraries& all = Libraries();
  const auto it = all.libraries.find(handle);
  if (it == all.libraries.end()) return false;
  it->second->RunWithParams(static_cast<unsigned>(command), params);
  return true;
}

void ReleaseAutomationLibraries() {
  AutomationLibraries& all = Libraries();
  all.handleOfFile.clear();
  all.libraries.clear();
}

}  // namespace host
