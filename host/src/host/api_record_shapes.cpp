#include <cmath>
#include <cstring>
#include <vector>

#include "host/api_model.h"
#include "hostapi/arrays.h"
#include "hostapi/draw.h"
#include "hostapi/object_extent.h"
#include "hostapi/record_shapes.h"
#include "hostapi/records.h"

namespace dt {

reference EllipseByRecord(const EllipseRecord& record) {
  EllipseRecord r;
  std::memcpy(&r, &record, sizeof r);
  if (!(r.a > 0 && r.b > 0)) return 0;
  host::DrawingContext* context = api::Context();
  if (!context || !context->Innermost(HATCH_OBJ)) return Ellipse(r.xc, r.yc, r.a, r.b, r.angle, r.style);
  // A hatch is bounded by the arc all round, followed by its chords.
  EllipseArcRecord whole{};
  whole.xc = r.xc;
  whole.yc = r.yc;
  whole.a = r.a;
  whole.b = r.b;
  whole.angle = r.angle;
  whole.angle1 = 0;
  whole.angle2 = 360;
  whole.direction = 1;
  whole.style = r.style;
  return EllipseArc(whole);
}

namespace {

constexpr double kRecordShapePi = 3.14159265358979323846;
constexpr int kMaxPolygonVertices = 1000;

// The corner array is the host's once the record is handed over: deleted whether or not the shape
// could be drawn, so a caller that keeps no reference to it leaks nothing.
void ReleaseCorners(std::int32_t corners) {
  if (corners != 0 && ArrayKind(corners) == kArrayCorners) DeleteArray(corners);
}

}  // namespace

bool RectangleByRecord(const RectangleRecord& record, int) {
  RectangleRecord r;
  std::memcpy(&r, &record, sizeof r);
  ReleaseCorners(r.corners);
  if (!(r.first > 0 && r.second > 0)) return false;
  return Rectangle(r.x, r.y, r.angle, r.second, r.first, {r.style});
}

bool PolygonByRecord(const RegularPolygonRecord& record, int) {
  RegularPolygonRecord r;
  std::memcpy(&r, &record, sizeof r);
  ReleaseCorners(r.corners);
  if (!api::Context() || r.count < 3 || r.count > kMaxPolygonVertices || !(r.radius > 0)) return false;
  if (!std::isfinite(r.xc) || !std::isfinite(r.yc) || !std::isfinite(r.angle) || !std::isfinite(r.radius))
    return false;
  const double step = 2 * kRecordShapePi / r.count;
  // Flag 0 gives the inscribed circle: the vertices lie further out by 1 / cos(half a step).
  const double reach = r.onCircle ? r.radius : r.radius / std::cos(step / 2);
  const double a0 = r.angle * kRecordShapePi / 180;
  double px = r.xc + reach * std::cos(a0), py = r.yc + reach * std::sin(a0);
  for (int i = 1; i <= r.count; ++i) {
    const double a = a0 + step * (i % r.count);
    const double x = r.xc + reach * std::cos(a), y = r.yc + reach * std::sin(a);
    LineSeg(px, py, x, y, r.style);
    px = x, py = y;
  }
  return true;
}

}  // namespace dt
