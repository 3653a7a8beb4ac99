#pragma once

#include <string>

#include "girdex1/attr_types.h"
#include "girdex1/services.h"
#include "host/inspect.h"
#include "hostapi/documents.h"

// A fresh host with one empty standard sheet open.
inline void OpenBenchSheet() {
  host::inspect::Reset();
  dt::DocumentRecord r;
  dt::ZeroRecord(r);
  r.type = dt::kDocSheetStandard;
  dt::CreateDocument(r);
}

// The same, and the full name of the library's attribute file the members' attributes are made in.
inline std::string OpenBenchSheetWithAttrs() {
  OpenBenchSheet();
  std::string lib;
  girdex1::GETFULLNAME(lib, girdex1::attr::kTypeFile);
  return lib;
}
