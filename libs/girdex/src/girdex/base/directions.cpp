#include "girdex/base/directions.h"

#include <cmath>

#include "hostapi/documents.h"
#include "hostapi/object_picking.h"
#include "hostapi/records.h"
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

double ViewTurn(dt::reference object) {
  if (dt::DocumentType(dt::ActiveDocument()) == dt::kDocFragment) return 0;
  const dt::reference view = object != 0 ? dt::ObjectView(object) : dt::CurrentView();
  dt::ViewRecord r{};
  if (view == 0 || !dt::GetViewParam(view, r) || r.number == 0 || !std::isfinite(r.angle)) return 0;
  return r.angle;
}

}  // namespace girdex
