#pragma once

namespace dadezuvo {

// A consumer, switch or box that ended a chain, deleted with the host, leaves the cable that led to it.
// The run from the last object still there up to the one gone goes with it (its segments or cable
// objects), and that object forgets its link to the run, so it ends its chain again and its runs are
// counted as the plan's. A switching mark whose object is gone goes too.
// Returns the number of segments removed.
int DropRunsToDeletedObjects();

}  // namespace dadezuvo
