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

// The host executable the libraries find their installation by: under DRAFTON_ROOT, else under
// `fallbackRoot` (the build's tree).
inline void UseHostUnder(const std::string& fallbackRoot) {
  const char* root = std::getenv("DRAFTON_ROOT");
  platform::SetHostExecutablePath(std::string(root ? root : fallbackRoot) + "/bin/drafton");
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
