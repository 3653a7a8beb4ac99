#include "libkit/application7_binding.h"

#include <utility>

#include "libkit/com_ptr.h"
#include "platform/host_executable.h"
#include "platform/module.h"
#include "platform/paths.h"

namespace libkit {
namespace {

using Application7Factory = dt::com::IUnknown* (*)();

// A plain pointer: nothing is released at process exit, when the host may be gone already.
dt::app7::IApplication*& Held() {
  static dt::app7::IApplication* application = nullptr;
  return application;
}

}  // namespace

bool BindApplication7(const std::string& module) {
  if (Held()) return true;
  const std::string program = platform::HostExecutablePath();
  if (program.empty()) return false;
  platform::Module library(platform::JoinPath(platform::ExtractFileDir(program), module));
  if (!library.IsOpen()) return false;
  const auto factory = library.Function<Application7Factory>(kApplication7Factory);
  if (!factory) return false;
  // The factory's object is released however the query ends.
  const auto answer = ComPtr<dt::com::IUnknown>::Adopt(factory());
  ComPtr<dt::app7::IApplication> application = ComPtr<dt::app7::IApplication>::From(answer.get());
  if (application) application->AddRef();
  Held() = application.get();
  return Held() != nullptr;
}

dt::app7::IApplication* Application7() { return Held(); }

void ReleaseApplication7() {
  if (Held()) std::exchange(Held(), nullptr)->Release();
}

}  // namespace libkit
