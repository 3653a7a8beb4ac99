#pragma once

#include "hostapi/automation.h"

namespace host {

// The leader of a structure 61 drawn where objects go now (the document's 114); 0 when the structure
// is none or names no branch.
dt::reference DrawLeaderBlock(const dt::automation::IParamStruct& leader);
// The length of a leader object's shelf (the document's 192): its widest line and a gap at each end.
double LeaderShelfLength(dt::reference leader);

}  // namespace host
