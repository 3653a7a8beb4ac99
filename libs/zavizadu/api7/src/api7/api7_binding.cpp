#include "api7/api7_binding.h"

#include "platform/host_executable.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace api7 {
namespace {

dt::app7::IApplication*& Held() {
  static dt::app7::IApplication* application = nullptr;
  return application;
}

}  // namespace

bool BindApi7() {
  if (Held()) return true;
  const std::string program = platform::HostExecutablePath();
  if (program.empty()) return false;
  platform::Module module(platform::JoinPath(platform::ExtractFileDir(program), kApi7Module));
  if (!module.IsOpen()) return false;
  const auto factory = module.Function<Api7Factory>(kApi7Factory);
  dt::com::IUnknown* answer = factory ? factory() : nullptr;
  if (!answer) return false;
  void* application = nullptr;
  if (answer->QueryInterface(dt::app7::kIidApplication, &application) == dt::com::S_OK)
    Held() = static_cast<dt::app7::IApplication*>(application);
  answer->Release();
  return Held() != nullptr;
}

dt::app7::IApplication* Api7Application() { return Held(); }

void ReleaseApi7() {
  if (Held()) Held()->Release();
  Held() = nullptr;
}

}  // namespace api7
