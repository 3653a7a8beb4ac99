/*
 * Gets an automation root from a module lying in the host program's folder. BindAutomationRoot
 * gives up with null at the first missing piece, so callers need only test the pointer.
 */
#include "catalog/model/automation_binding.h"

#include "platform/host_executable.h"
#include "platform/module.h"

namespace catalog {

std::string PathBesideExecutable(const std::string& executable, const std::string& moduleFile) {
  const auto slash = executable.find_last_of("/\\");
  // "C:\Host\app.exe" with "x.dll" gives "C:\Host\x.dll"; a path without a separator gives "x.dll"
  // alone.
  return slash == std::string::npos ? moduleFile : executable.substr(0, slash + 1) + moduleFile;
}

std::shared_ptr<dt::automation::IDraftonRoot> BindAutomationRoot(const std::string& moduleFile) {
  const std::string executable = platform::HostExecutablePath();
  if (executable.empty()) return nullptr;
  // The module is a local object, so its lifetime ends with this call, after the factory has run.
  platform::Module module(PathBesideExecutable(executable, moduleFile));
  if (!module) return nullptr;
  const auto factory = module.Function<dt::automation::CreateDraftonObjectFn>(dt::automation::kAutomationFactory);
  if (!factory) return nullptr;
  std::shared_ptr<dt::automation::IDraftonRoot> root;
  factory(&root);
  return root;
}

}  // namespace catalog
