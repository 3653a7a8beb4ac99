#include <cstring>
#include <vector>

#include "api_model.h"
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

bool RectangleByRecord(const RectangleRecord& record, int) {
  RectangleRecord r;
  std::memcpy(&r, &record, sizeof r);
  if (!(r.first > 0 && r.second > 0)) return false;
  return Rectangle(r.x, r.y, r.angle, r.second, r.first, {r.style});
}

}  // namespace dt
