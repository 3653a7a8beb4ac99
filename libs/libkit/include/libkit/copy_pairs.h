#pragma once

#include <functional>
#include <vector>

#include "hostapi/object_notify.h"
#include "hostapi/types.h"

namespace libkit {

// A copy the host's copy tool made and the object it was made from.
struct CopyPair {
  dt::reference source = 0;
  dt::reference copy = 0;
};

// The copies of one host copy by their sources. The host makes the copies in the selection's order,
// each moved by the copy's offset, which its notice tells on the sheet and every view's copies took in
// their own view; a pair is taken only where the copy is of its source's type and its box is the
// source's moved by that offset in its view. `wanted` (none: every object) says which copies are
// paired at all.
std::vector<CopyPair> PairCopies(const std::vector<dt::reference>& sources, const std::vector<dt::reference>& copies,
                                 const dt::Object2DNotifyResult& onSheet,
                                 const std::function<bool(dt::reference)>& wanted = {});

}  // namespace libkit
