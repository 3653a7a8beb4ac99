#pragma once

#include <string>

#include "girdex1/attr_types.h"
#include "girdex1/services.h"
#include "host/testing/bench_sheet.h"

using host::testing::OpenBenchSheet;

// The same, and the full name of the library's attribute file the members' attributes are made in.
inline std::string OpenBenchSheetWithAttrs() {
  OpenBenchSheet();
  std::string lib;
  girdex1::GETFULLNAME(lib, girdex1::attr::kTypeFile);
  return lib;
}
