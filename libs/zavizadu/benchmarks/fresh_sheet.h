#pragma once

#include "appbase/binding/host_binding.h"
#include "host/testing/bench_sheet.h"
#include "hostapi/automation.h"

namespace zavizadu::bench {

// A fresh host with a new standard sheet, the host's objects bound as an entry binds them.
inline void FreshSheet() {
  host::testing::OpenBenchSheet();
  appbase::GetDraftonObject() = dt::automation::CreateDraftonObject();
  appbase::GetDocument2D() = appbase::GetDraftonObject()->ActiveDocument2D();
}

}  // namespace zavizadu::bench
