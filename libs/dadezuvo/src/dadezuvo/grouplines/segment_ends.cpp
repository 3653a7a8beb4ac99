#include "dadezuvo/grouplines/segment_ends.h"

#include <cmath>

#include "hostapi/objects.h"
#include "hostapi/records.h"

namespace dadezuvo {

bool DrawnSegmentEnds(dt::reference segment, PointRec& a, PointRec& b) {
  const int type = dt::ObjectType(segment);
  if (type == dt::LINESEG_OBJ) {
    dt::LineSegParam line{};
    if (dt::GetObjParam(segment, &line, sizeof line, 0) == 0) return false;
    a = {line.x1, line.y1};
    b = {line.x2, line.y2};
    return true;
  }
  if (type == dt::MACRO_OBJ) {
    double x = 0, y = 0, angle = 0;
    if (!dt::GetMacroPlacement(segment, x, y, angle)) return false;
    // The cable is drawn along its local x, which runs along the angle also in a frame the host's
    // mirror turned over (that turns only the local y).
    const double length = std::hypot(b.x - a.x, b.y - a.y), turn = angle * M_PI / 180.0;
    a = {x, y};
    b = {x + length * std::cos(turn), y + length * std::sin(turn)};
    return true;
  }
  return false;
}

}  // namespace dadezuvo
