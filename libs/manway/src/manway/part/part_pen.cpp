#include <cmath>
#include <numbers>

#include "hostapi/point_geometry.h"
#include "manway/part/part_pen.h"

namespace manway::parts {

double AsinD(double value) { return std::asin(value) * 180.0 / std::numbers::pi; }

MathPoint Turned(double x, double y, double xc, double yc, double angle) {
  dt::Rotate(x, y, xc, yc, angle);
  return {x, y};
}

}  // namespace manway::parts
