#pragma once

#include "zavizadu/base/setup_records.h"

namespace zavizadu {

// Whether two drawing-option records draw alike: the minimum step within 0.01 and the six switches
// from nCreateSpc to nUseDO; nUseCopyObjEx changes only how geometry is copied, not what is drawn.
bool SameSetup(const DlgSetupParam& a, const DlgSetupParam& b);

}  // namespace zavizadu
