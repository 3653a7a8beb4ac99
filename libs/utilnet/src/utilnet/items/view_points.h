#pragma once

#include "hostapi/types.h"
#include "utilnet/items/coord.h"

// A person picks on the sheet, in the view that is current; an element keeps its own view's
// coordinates. What a command works out of a pick for an element (a position's leader, where a
// piece is split) is carried into the element's view first.
namespace utilnet {

// The point `p` of view `from` where it lies in view `to`: through the sheet, by both views'
// origins, turns and scales. A view that cannot be read stands for the sheet itself.
coord PointInView(const coord& p, dt::reference from, dt::reference to);

// A point of the current view in the view of `object`.
coord PointInViewOf(dt::reference object, const coord& p);

}  // namespace utilnet
