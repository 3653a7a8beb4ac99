#pragma once

#include <benchmark/benchmark.h>

#include "appbase/binding/host_binding.h"
#include "host/testing/bench_sheet.h"
#include "symdoc/app/library_binding.h"
#include "symdoc/app/symdoc_app.h"

namespace symdoc::bench {

// A fresh host with a new standard sheet, the library bound to it as an entry binds it; false without
// a host.
inline bool BindNewSheet() {
  host::testing::OpenBenchSheet(host::testing::BenchSheet::kHostDefault, DRAFTON_ROOT_DEFAULT);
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
