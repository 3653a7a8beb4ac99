#pragma once

#include <cstdlib>
#include <string>

#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/host_executable.h"
#include "roda/frame/entry.h"
#include "roda/frame/vore_app.h"

namespace roda::bench {

// A fresh host with a new standard sheet, the library bound to it as an entry binds it; false without
// a host.
inline bool OpenNewSheet() {
  host::inspect::Reset();
  const char* root = std::getenv("DRAFTON_ROOT");
  platform::SetHostExecutablePath(std::string(root ? root : DRAFTON_ROOT_DEFAULT) + "/bin/drafton");
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  dt::CreateDocument(r);
  appbase::ReleaseHostBindings();
  GetVoreApp().Reset();
  if (!BindRodaHost()) return false;
  GetVoreApp().Init();
  return true;
}

}  // namespace roda::bench
