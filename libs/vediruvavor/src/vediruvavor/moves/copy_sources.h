#pragma once

#include "hostapi/types.h"

namespace vent {

// Whether the host's edit of `selection` is a copy rather than a move: every ventilation element of
// the selection stands away from the place its stored block names, while an element among `others`
// with the very same block still stands there (the copy's source). A moved element has left its
// stored place empty. False when the selection holds no ventilation element.
bool IsCopyOfOthers(dt::reference selection, dt::reference others);

}  // namespace vent
