#pragma once

#include "geometry/point.h"

namespace geom {

// A point found on a curve with its position along it (the curve's parameter; for a path the
// length from its start), so hits can be ordered along the curve.
struct CurveHit {
  Point point;
  double along = 0;
};

}  // namespace geom
