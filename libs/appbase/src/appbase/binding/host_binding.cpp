/*
 * Holds the three shared drivers as function-local statics, made on first use and handed out by
 * reference, so that binding and releasing change the very pointers the callers read. The host
 * driver has to come first, since the mathematics object and the active document are both obtained
 * from it. The window functions do nothing while it is unbound.
 */
#include "appbase/binding/host_binding.h"

#include <string>

#include "platform/host_executable.h"
#include "platform/module.h"

namespace appbase {

HostDriver& GetDraftonObject() {
  static HostDriver driver;
  return driver;
}

MathDriver& GetMath2D() {
  static MathDriver driver;
  return driver;
}

DocumentDriver& GetDocument2D() {
  static DocumentDriver driver;
  return driver;
}

bool BindHost() {
  HostDriver& host = GetDraftonObject();
  if (host) return true;
  const std::string executable = platform::HostExecutablePath();
  if (executable.empty()) return false;
  const auto slash = executable.find_last_of("/\\");
  // The separator is kept: "C:\Host\host.exe" gives "C:\Host\" plus the module's file name. A path
  // with no separator gives the bare file name.
  const std::string modulePath = (slash == std::string::npos ? std::string() : executable.substr(0, slash + 1)) +
                                 dt::automation::kAutomationModuleFile;
  platform::Module module(modulePath);
  if (!module) return false;
  const auto factory = module.Function<dt::automation::CreateDraftonObjectFn>(dt::automation::kAutomationFactory);
  if (!factory) return false;
  HostDriver root;
  factory(&root);
  host = std::move(root);
  // The root lives in the host; the module may go at once.
  module.Close();
  if (host) host->ResetResult();
  return true;
}

bool BindMath2D() {
  MathDriver& math = GetMath2D();
  if (math) return true;
  if (!GetDraftonObject()) return false;
  math = GetDraftonObject()->Mathematic2D();
  return math != nullptr;
}

bool AttachActiveDocument() {
  if (!GetDraftonObject()) BindHost();
  if (!GetDraftonObject()) return false;
  // Assigned before the test, so when no document is active the previous one is let go too.
  GetDocument2D() = GetDraftonObject()->ActiveDocument2D();
  return GetDocument2D() != nullptr;
}

void ReleaseHostBindings() {
  // The objects obtained from the host go first, while the host itself is still held.
  GetDocument2D().reset();
  GetMath2D().reset();
  GetDraftonObject().reset();
}

std::int32_t GetHostWindow() { return GetDraftonObject() ? GetDraftonObject()->MainWindow() : 0; }

void BeginLibraryWindow() {
  if (GetDraftonObject()) GetDraftonObject()->BeginLibraryWindow(kReturnToLibraryText);
}

void EndLibraryWindow() {
  if (GetDraftonObject()) GetDraftonObject()->EndLibraryWindow();
}

void PassWindowToHost(std::int32_t window) {
  if (GetDraftonObject()) GetDraftonObject()->PassWindow(window);
}

}  // namespace appbase
