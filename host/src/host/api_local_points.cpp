/*
 * Takes a point back through the local systems now in force.
 */
#include "host/api_model.h"
#include "hostapi/local_points.h"

namespace dt {

MathPoint PointToLocal(double x, double y) {
  const host::Pt p = api::Current().Unapply({x, y});
  return {p.x, p.y};
}

}  // namespace dt
