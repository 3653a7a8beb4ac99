#pragma once

#include "zavizadu/plate_param.h"

namespace distribu {

// DISTRIBUTION: the copies' process on the caller's settings (its own defaults for a null block); the
// block carries the settings back whether the layout was fixed or not, and the fixed copies become one
// group in the active document.
void RunDistribution(zavizadu::DistribParam* block);

}  // namespace distribu
