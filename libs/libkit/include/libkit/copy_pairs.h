#pragma once

#include <functional>
#include <vector>

#include "hostapi/types.h"

namespace libkit {

// A copy the host's copy tool made and the object it was made from.
struct CopyPair {
  dt::reference source = 0;
  dt::reference copy = 0;
};

// The copies of one host copy by their sources. The host makes the copies in the selection's order,
// each moved by the copy's offset (dx, dy) on the sheet; a pair is taken only where the copy is of its
// source's type and its box on the sheet is the source's moved by the offset. `wanted` (none: every
// object) says which copies are paired at all.
std::vector<CopyPair> PairCopies(const std::vector<dt::reference>& sources, const std::vector<dt::reference>& copies,
                                 double dx, double dy, const std::function<bool(dt::reference)>& wanted = {});

}  // namespace libkit
