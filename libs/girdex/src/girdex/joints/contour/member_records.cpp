/*
 * Turns a member's record into the input of the hole check and looks up the thickness the member
 * adds to the pack, reading both from its marking line where the record does not hold them.
 */
#include "girdex/joints/contour/member_records.h"

#include <algorithm>
#include <cmath>

#include "girdex/base/records.h"
#include "girdex/joints/base/cut_edge.h"
#include "girdex/joints/base/marking_lines.h"
#include "girdex/members/profile.h"
#include "girdex/members/sortament.h"
#include "libkit/plane_geometry.h"

namespace girdex {
namespace {

constexpr double kMrSingleHolePitch = 900;

}  // namespace

HoleCheck MemberHoleCheck(const MemberHoles& m, std::int32_t jointEnd, dt::reference line, double markOffset, int n) {
  HoleCheck c;
  c.d = m.d;
  c.layout = m.arrangement;
  c.pitch = m.holes == 1 ? kMrSingleHolePitch : m.pitch;
  c.a1 = m.a1;
  c.a2 = m.a2;
  c.t = m.cutSize;
  c.n = n;
  c.useA1 = true;
  c.lineOffset = MarkingOffset(line, markOffset);
  // Uses c.d, so the diameter has to be filled in before this call.
  c.cutEdgeTooClose = CutEdgeTooClose(line, c.d, jointEnd);
  return c;
}

double MemberPackThickness(dt::reference line) {
  const Profile member(ResolveMarkingLine(line), false, 0);
  if (member.macro == 0) return 0;
  const ProfileStruct& b = member.block;
  // A kGost8240 member gives its web thickness without kTopView, and `thickness` with it.
  const bool web = (b.gost == kGost8239 || b.gost == kGost8240) && !(b.flags & profile_flag::kTopView);
  return web ? b.webThickness : b.thickness;
}

double DistanceToSegment(Pt p, Pt a, Pt b) { return libkit::DistanceToSegment(p.x, p.y, a.x, a.y, b.x, b.y); }

}  // namespace girdex
