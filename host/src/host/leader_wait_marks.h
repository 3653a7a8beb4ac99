#pragma once

#include "hostapi/types.h"

namespace host {

// The host's mark on a specification object just made: it waits for a position leader. References
// are never reused, so a mark outliving its object answers nothing wrong.
void MarkWaitingForLeader(dt::reference spcObject);

}  // namespace host
