#pragma once

#include "hostapi/export.h"
#include "hostapi/types.h"

namespace dt {

// Whether a specification object waits for a position leader: one made new (not reopened with
// SpcObjectEdit) that no position leader of its own has reached yet. An object whose leader is
// already there, or one that existed before, is not asked about again.
DT_API bool SpcWaitsForPosLeader(reference spcObject);

}  // namespace dt
