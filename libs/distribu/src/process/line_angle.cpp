#include "process/line_angle.h"

#include <cmath>

#include "binding/host_binding.h"
#include "hostapi/automation_params.h"

namespace distribu {
namespace {

constexpr double kHalfTurn = 179.99999;

double RealOf(const dt::automation::PropertyValue& value) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  return 0;
}

}  // namespace

double LineDirection(double angle) {
  if (std::fabs(angle) > 360.0) angle = std::fmod(angle, 360.0);
  if (angle < 0) angle += 360.0;
  return angle > kHalfTurn ? angle - 180.0 : angle;
}

bool LineObjectAngle(dt::reference object, double& angle) {
  const appbase::DocumentDriver& document = appbase::GetDocument2D();
  const appbase::HostDriver& host = appbase::GetDraftonObject();
  if (!document || !host || object == 0 || document->ObjectType(object) != dt::LINESEG_OBJ) return false;
  const auto segment = host->NewParamStruct(dt::automation::param::kSegmentParams);
  if (!segment || !document->ReadParams(object, *segment, -1)) return false;
  const double x1 = RealOf(segment->Property(1)), y1 = RealOf(segment->Property(2));
  const double x2 = RealOf(segment->Property(3)), y2 = RealOf(segment->Property(4));
  const appbase::MathDriver& math = appbase::GetMath2D();
  angle = LineDirection(math ? math->LineAngle(x1, y1, x2, y2) : std::atan2(y2 - y1, x2 - x1) * 180.0 / M_PI);
  return true;
}

}  // namespace distribu
