#pragma once

#include "zavizadu/base/setup_records.h"

namespace zavizadu {

// Whether two formwork records describe the same formwork (the element dialogs' change test): sizes,
// name (case counts) and flags exactly, the two levels each within 0.1.
bool SameFormwork(const CFormworkRecord& a, const CFormworkRecord& b);

}  // namespace zavizadu
