#pragma once

#include <cstdlib>
#include <string>

#include "host/inspect.h"
#include "hostapi/documents.h"
#include "hostapi/records.h"
#include "platform/host_executable.h"

// The drawing a library benchmark starts on: a fresh host and one new standard sheet.
namespace host::testing {

enum class BenchSheet { kHostDefault, kA3Landscape };

// The installation the host and the libraries find: DRAFTON_ROOT, else `fallbackRoot` (the build's
// tree).
inline void UseHostUnder(const std::string& fallbackRoot) {
  // The host's own folders follow DRAFTON_ROOT too: without it they lie beside the benchmark program.
  if (std::getenv("DRAFTON_ROOT") == nullptr) ::setenv("DRAFTON_ROOT", fallbackRoot.c_str(), 0);
  platform::SetHostExecutablePath(std::string(std::getenv("DRAFTON_ROOT")) + "/bin/drafton");
}

// A new standard sheet, active; kA3Landscape: sheet style 1, A3 landscape.
inline void NewStandardSheet(BenchSheet size = BenchSheet::kHostDefault) {
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  if (size == BenchSheet::kA3Landscape) {
    r.sheet.styleNumber = 1;
    r.sheet.format.standard = {3, 1, 1};
  }
  dt::CreateDocument(r);
}

// A fresh host (nothing left from an earlier run) with the sheet; the host executable under the
// root first when `fallbackRoot` is given.
inline void OpenBenchSheet(BenchSheet size = BenchSheet::kHostDefault, const char* fallbackRoot = nullptr) {
  host::inspect::Reset();
  if (fallbackRoot != nullptr) UseHostUnder(fallbackRoot);
  NewStandardSheet(size);
}

}  // namespace host::testing
