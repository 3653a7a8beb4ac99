/*
 * Decides whether two members, or a member and a segment, come too close. In outline mode each
 * member is laid out from its marking line and its widened outline is made as a group, whose first
 * object is then compared as a curve: first for crossings, then for one curve lying inside the
 * other. The groups serve only the comparison, so both public functions delete them before they
 * return.
 */
#include "girdex/joints/base/profiles_overlap.h"

#include <vector>

#include "hostapi/curve_queries.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/object_picking.h"
#include "hostapi/objects.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/members/outline_contour.h"
#include "girdex/members/profile.h"

namespace girdex {
namespace {

constexpr double kOvOutlineShrink = 0.1;
constexpr int kOvStyle = 1;

// The member of the marking line as its requests lay it out, its outline widened by `reach`;
// 0 when it has none.
dt::reference OvWidened(dt::reference line, double reach) {
  Profile member(ResolveMarkingLine(line), false, 0);
  if (member.invalid) return 0;
  member.ReadAllRequests();
  member.LayOut();
  return ProfileOutlineOffset(member, reach);
}

dt::reference OvFirst(dt::reference group) {
  const std::vector<dt::reference> objects = dt::GroupObjects(group);
  return objects.empty() ? 0 : objects.front();
}

std::vector<Pt> OvPoints(dt::reference curve) {
  std::vector<dt::MathPoint> p;
  std::vector<Pt> out;
  // A zero curve and a failed read both end as an empty list, which `OvMeet` takes as no
  // containment.
  if (curve != 0 && dt::ObjectPoints(curve, p))
    for (const dt::MathPoint& m : p) out.push_back({m.x, m.y});
  return out;
}

// Even-odd rule on a ray towards +x.
bool OvInside(const std::vector<Pt>& polygon, Pt p) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const Pt& a = polygon[i];
    const Pt& b = polygon[(i + 1) % polygon.size()];
    // A vertex level with the ray counts as below it, so a boundary passing through it toggles
    // once. Horizontal edges are skipped here too, which keeps the divisor in the next line from
    // being zero.
    if ((a.y > p.y) == (b.y > p.y)) continue;
    if (a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y) > p.x) inside = !inside;
  }
  return inside;
}

// A widened outline meets a curve when they cross or one lies inside the other (closed ones).
bool OvMeet(dt::reference outline, dt::reference curve, bool curveClosed) {
  if (outline == 0 || curve == 0) return false;
  std::vector<dt::MathPoint> crossings;
  if (dt::IntersectCurvCurv(outline, curve, crossings) > 0) return true;
  const std::vector<Pt> a = OvPoints(outline), b = OvPoints(curve);
  if (a.size() < 3 || b.empty()) return false;
  // Without a crossing one curve is wholly inside or wholly outside the other, so one point of
  // each is enough. An open segment cannot hold the outline, hence the flag.
  return OvInside(a, b.front()) || (curveClosed && b.size() >= 3 && OvInside(b, a.front()));
}

}  // namespace

bool ProfilesOverlap(dt::reference lineA, dt::reference lineB, double gap, bool outline) {
  if (!outline) {
    const Segment a = SegmentOf(lineA, 0, 0), b = SegmentOf(lineB, 0, 0);
    dt::MathPoint cross{};
    return dt::IntersectSegSeg(a.a.x, a.a.y, a.b.x, a.b.y, b.a.x, b.a.y, b.b.x, b.b.y, cross);
  }
  // Each outline takes half of the gap: a gap of 10 widens both by 4.9, so they meet once the
  // members are nearer than about 9.8.
  const double reach = gap * 0.5 - kOvOutlineShrink;
  const dt::reference a = OvWidened(lineA, reach), b = OvWidened(lineB, reach);
  const bool meet = OvMeet(OvFirst(a), OvFirst(b), true);
  for (dt::reference g : {a, b})
    if (g != 0) dt::DeleteGroup(g);
  return meet;
}

bool MemberNearSegment(dt::reference line, double ax, double ay, double bx, double by, double reach) {
  const dt::reference widened = OvWidened(line, reach);
  if (widened == 0) return false;
  dt::NewGroup(1);
  dt::LineSeg(ax, ay, bx, by, kOvStyle);
  const dt::reference clearance = dt::EndGroup();
  const bool meet = OvMeet(OvFirst(widened), OvFirst(clearance), false);
  dt::DeleteGroup(clearance);
  dt::DeleteGroup(widened);
  return meet;
}

}  // namespace girdex
