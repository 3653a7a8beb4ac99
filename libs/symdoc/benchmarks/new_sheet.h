#pragma once

#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>

#include "appbase/binding/host_binding.h"
#include "host/inspect.h"
#include "hostapi/api2d.h"
#include "platform/host_executable.h"
#include "symdoc/app/library_binding.h"
#include "symdoc/app/symdoc_app.h"

namespace symdoc::bench {

// A fresh host with a new standard sheet, the library bound to it as an entry binds it; false without
// a host.
inline bool BindNewSheet() {
  host::inspect::Reset();
  const char* root = std::getenv("DRAFTON_ROOT");
  platform::SetHostExecutablePath(std::string(root ? root : DRAFTON_ROOT_DEFAULT) + "/bin/drafton");
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  dt::CreateDocument(r);
  appbase::ReleaseHostBindings();
  GetSymdocApp().Reset();
  return BindSymdocHost();
}

// The same at the view scale 1, or the benchmark skipped.
inline bool BindNewSheetOrSkip(benchmark::State& state) {
  if (!BindNewSheet()) {
    state.SkipWithError("no host");
    return false;
  }
  GetSymdocApp().viewScale = 1;
  return true;
}

}  // namespace symdoc::bench
