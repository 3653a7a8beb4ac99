#pragma once

#include "appbase/binding/host_binding.h"
#include "host/testing/bench_sheet.h"
#include "roda/frame/entry.h"
#include "roda/frame/vore_app.h"

namespace roda::bench {

// A fresh host with a new standard sheet, the library bound to it as an entry binds it; false without
// a host.
inline bool OpenNewSheet() {
  host::testing::OpenBenchSheet(host::testing::BenchSheet::kHostDefault, DRAFTON_ROOT_DEFAULT);
  appbase::ReleaseHostBindings();
  GetVoreApp().Reset();
  if (!BindRodaHost()) return false;
  GetVoreApp().Init();
  return true;
}

}  // namespace roda::bench
