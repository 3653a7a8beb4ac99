#include "girdex/base/directions.h"

#include <cmath>

#include "libkit/plane_geometry.h"

namespace girdex {
namespace {

// Far below any drawn slope (1e-9 degrees is 2e-5 mm over a kilometre), far above the rounding of
// coordinates turned in steps.
constexpr double kQuarterSlack = 1e-9;

}  // namespace

double SteadyDirection(double degrees) {
  double a = libkit::DegreesInTurn(degrees);
  const double quarter = std::round(a / 90) * 90;
  if (std::fabs(a - quarter) < kQuarterSlack) a = quarter;
  return a >= 360 ? a - 360 : a;
}

}  // namespace girdex
