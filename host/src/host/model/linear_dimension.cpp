#include "host/model/linear_dimension.h"

#include <cmath>

#include "geometry/angles.h"

namespace host {

namespace {
constexpr int kAlong = 0, kAcross = 1;
}  // namespace

std::optional<Pt> LinearDimensionAxis(const DimensionData& d) {
  if (d.orientation != kAlong && d.orientation != kAcross) return std::nullopt;
  const double angle = d.orientation == kAcross ? d.angle + 90 : d.angle;
  return Pt{geom::CosD(angle), geom::SinD(angle)};
}

double LinearDimensionValue(const DimensionData& d) {
  const double x = d.p2.x - d.p1.x, y = d.p2.y - d.p1.y;
  if (const std::optional<Pt> axis = LinearDimensionAxis(d)) return std::fabs(x * axis->x + y * axis->y);
  return std::hypot(x, y);
}

}  // namespace host
