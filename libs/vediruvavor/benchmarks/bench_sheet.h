#pragma once

#include "host/testing/bench_sheet.h"

namespace vent::bench {

// A fresh host with one standard A3 sheet active, the drawing every element benchmark starts on.
inline void NewSheet() {
  host::testing::OpenBenchSheet(host::testing::BenchSheet::kA3Landscape);
}

}  // namespace vent::bench
