#pragma once

#include "host/inspect.h"
#include "hostapi/api2d.h"

namespace vent::bench {

// A fresh host with one standard A3 sheet active, the drawing every element benchmark starts on.
inline void NewSheet() {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  r.sheet.styleNumber = 1;
  r.sheet.format.standard = {3, 1, 1};
  dt::CreateDocument(r);
}

}  // namespace vent::bench
