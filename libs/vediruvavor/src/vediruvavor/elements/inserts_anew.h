#pragma once

#include <vector>

#include "vediruvavor/elements/element.h"

namespace vent {

// The fan, drawn anew in the current view, takes inserts at the connections (1, 2) that held them:
// one the person took away stays away.
void GiveInsertsAnew(CElement& fan, const std::vector<int>& connections);

}  // namespace vent
