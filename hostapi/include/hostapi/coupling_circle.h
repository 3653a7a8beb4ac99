#pragma once

#include "hostapi/export.h"
#include "hostapi/geometry.h"

namespace dt {

// Fillets of a radius between a line (point and angle, degrees) and a circle: up to eight, in this
// order: centres left of the line's own direction first, then right of it; on each side those
// touching the circle from outside first, then from inside; and of each pair the one further along
// the line's direction first. onFirst lies on the line, onSecond on the circle.
DT_API int CouplingLineCircle(double x, double y, double angle, double xc, double yc, double rc, double radius,
                              Coupling couplings[8]);

}  // namespace dt
