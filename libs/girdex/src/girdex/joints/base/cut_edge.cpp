/*
 * Tells whether cutting a member's end would leave a hole too near its outline. The member is laid
 * out from its marking line, its outline is computed as if that end were cut and carried into
 * drawing coordinates, and a circle round each hole is tested against it.
 */
#include "girdex/joints/base/cut_edge.h"

#include <algorithm>
#include <cmath>

#include "hostapi/objects.h"
#include "libkit/plane_geometry.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace {

constexpr double kCeFactor = 1.5;
constexpr double kCeShrink = 0.2;

}  // namespace

bool CircleMeetsLines(double x, double y, double r, const std::vector<OutlineLine>& lines) {
  for (const OutlineLine& l : lines) {
    if (l.inner) continue;  // the other flange's face is no edge of this one
    const double nearest = libkit::DistanceToSegment(x, y, l.x1, l.y1, l.x2, l.y2);
    // The circle meets a segment only when r lies between its nearest and farthest distances. With
    // 3 and 5, r = 4 meets it, while r = 6 encloses it whole and does not count.
    const double farthest = std::max(std::hypot(l.x1 - x, l.y1 - y), std::hypot(l.x2 - x, l.y2 - y));
    if (nearest <= r && r <= farthest) return true;
  }
  return false;
}

bool CutEdgeTooClose(dt::reference markingLine, double d, int end) {
  if (end != 1 && end != 2) return false;
  // Only a member on a segment is checked.
  const dt::reference line = ResolveMarkingLine(markingLine);
  if (dt::ObjectType(line) != dt::LINESEG_OBJ) return false;
  Profile p(line, false, 0);
  if (p.invalid) return false;
  p.ReadAllRequests();
  p.LayOut();
  // The cut is added to a local copy of the state, so p.state keeps its value.
  const std::uint8_t state = static_cast<std::uint8_t>(p.state | (end == 1 ? kStateCutAtStart : kStateCutAtEnd));
  const double D = std::hypot(p.workEnd.x - p.workStart.x, p.workEnd.y - p.workStart.y);
  // The outline in the drawing, framed as the member draws it.
  const double a = std::atan2(p.workEnd.y - p.workStart.y, p.workEnd.x - p.workStart.x);
  const bool back = FlangeUpFrame(p.block);
  const Pt origin = back ? p.workEnd : p.workStart;
  const double angle = back ? a + M_PI : a, c = std::cos(angle), s = std::sin(angle);
  std::vector<OutlineLine> lines = StraightOutline(p.block, D, state, p.cuts);
  for (OutlineLine& l : lines) {
    // The copy is needed because x1 and x2 are overwritten before y1 and y2 are computed from
    // them.
    const OutlineLine local = l;
    l.x1 = origin.x + local.x1 * c - local.y1 * s;
    l.y1 = origin.y + local.x1 * s + local.y1 * c;
    l.x2 = origin.x + local.x2 * c - local.y2 * s;
    l.y2 = origin.y + local.x2 * s + local.y2 * c;
  }
  // For d = 20 the radius is 29.8, so an edge exactly 30 from the hole's centre passes.
  const double r = kCeFactor * d - kCeShrink;
  if (!(r > 0)) return false;
  return std::any_of(p.holes.begin(), p.holes.end(),
                     [&](const SizeCircle& h) { return CircleMeetsLines(h.x, h.y, r, lines); });
}

}  // namespace girdex
