#pragma once
// The top-level objects of one type in the active document, as the tests walk them.
#include <vector>

#include "hostapi/objects.h"

namespace girdex::testing {

// The top-level objects of the type in the active document, in its order.
inline std::vector<dt::reference> DocumentObjects(int type) {
  std::vector<dt::reference> out;
  const dt::reference it = dt::CreateIterator(type, 0);
  for (dt::reference o = dt::MoveIterator(it, dt::kFirstObject); o != 0; o = dt::MoveIterator(it, dt::kNextObject))
    out.push_back(o);
  dt::DeleteIterator(it);
  return out;
}

}  // namespace girdex::testing
