#include <vector>

#include "ziru/draw/host_canvas.h"
#include "hostapi/group_contour.h"
#include "hostapi/macro_edit.h"
#include "hostapi/objects.h"

namespace ziru {

void HostCanvas::HatchAround(const std::vector<Pt>& points, double angle, double step) {
  if (group_ == 0 || points.empty()) return;
  // The contours are searched with the macro closed, so they are not taken as its parts; the macro is
  // opened again for the hatch, which so lies inside it, and stays open for what is drawn after.
  const dt::reference macro = macroOpen_ ? dt::EndObj() : 0;
  std::vector<dt::MathPoint> inner;
  for (const Pt& p : points) inner.push_back({p.x, p.y});
  const dt::reference boundary = dt::ContoursAroundPointsInGroup(group_, inner.data(), static_cast<int>(inner.size()));
  if (macro != 0) dt::OpenMacro(macro);
  if (boundary == 0) return;
  dt::HatchRecord record{};
  record.style = 0;
  record.angle = angle;
  record.step = step;
  record.boundary = static_cast<std::int32_t>(boundary);
  dt::HatchFromRecord(&record, dt::kHatchRecordSize);
  dt::DeleteGroup(boundary);
}

}  // namespace ziru
