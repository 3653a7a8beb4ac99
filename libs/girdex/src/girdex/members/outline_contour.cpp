/*
 * Turns a laid-out member into a closed ring of corner points in drawing coordinates and, on
 * request, into a curve at a distance from that ring. A member with two or more marking points
 * takes its corners from two offset polylines, another one from the lines of StraightOutline. Both
 * paths need the working ends and factors already filled in by the layout. The ring is drawn as
 * one contour in a group, and for a real distance that group is replaced by one with the
 * equidistant, its side chosen from the ring's winding.
 */
#include "girdex/members/outline_contour.h"

#include <cmath>

#include "girdex/base/records.h"
#include "hostapi/curve_queries.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"
#include "hostapi/record_shapes.h"
#include "girdex/members/outline.h"
#include "girdex/members/profile.h"
#include "girdex/members/profile_block.h"
#include "girdex/members/sortament.h"

namespace girdex {
namespace {

// Compared on x and y separately for points; ProfileOutlineOffset also takes a distance below it
// as zero.
constexpr double kOcJoin = 1e-6;
constexpr int kOcStyle = 1;
constexpr int kOcSideLeft = 0, kOcSideRight = 1;

bool OcSame(Pt a, Pt b) { return std::fabs(a.x - b.x) < kOcJoin && std::fabs(a.y - b.y) < kOcJoin; }

void OcAppend(std::vector<Pt>& out, Pt p) {
  if (out.empty() || !OcSame(out.back(), p)) out.push_back(p);
}

// Shoelace sum, positive for a counterclockwise ring: the corners (0,0), (2,0), (2,1), (0,1) give
// 4 / 2 = 2, and the reverse order gives -2.
double OcSignedArea(const std::vector<Pt>& p) {
  double a = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Pt& u = p[i];
    const Pt& v = p[(i + 1) % p.size()];
    a += u.x * v.y - v.x * u.y;
  }
  return a / 2;
}

std::vector<Pt> OcBent(const Profile& profile, std::vector<Pt> points) {
  const ProfileStruct& b = profile.block;
  points.front() = profile.workStart;
  points.back() = profile.workEnd;
  const int kind = ProfileKind(b.gost);
  // I-beams and channels ignore the flange-up flag; for other kinds it swaps the sides of the two
  // edges.
  const double g = kind == kKindIBeam || kind == kKindChannel ? 1.0 : (b.flags & profile_flag::kFlangeUp) ? -1.0 : 1.0;
  const double s = profile.factors.pitchScale;
  const double H = ((b.flags & profile_flag::kTopView) ? b.width : b.height) * s, m = b.markOffset * s;
  std::vector<Pt> out;
  for (const Pt& p : HoleLayout::OffsetPolyline(points, g * (H - m))) OcAppend(out, p);
  const std::vector<Pt> back = HoleLayout::OffsetPolyline(points, -g * m);
  // The second edge is walked backwards so that the ring closes. With H = 100, m = 30 and g = 1
  // the edges lie at offsets 70 and -30, 100 apart.
  for (auto it = back.rbegin(); it != back.rend(); ++it) OcAppend(out, *it);
  return out;
}

std::vector<Pt> OcStraight(const Profile& profile) {
  const Pt a = profile.workStart, e = profile.workEnd;
  const double D = std::hypot(e.x - a.x, e.y - a.y);
  const double dir = std::atan2(e.y - a.y, e.x - a.x);
  // The frame the member draws itself in.
  const bool back = FlangeUpFrame(profile.block);
  const Pt origin = back ? e : a;
  const double angle = back ? dir + M_PI : dir, c = std::cos(angle), n = std::sin(angle);
  // Turned back, local x runs from e towards a: with a = (0,0) and e = (10,0) the local point
  // (2,1) lands on (8,-1).
  auto toDrawing = [&](double x, double y) { return Pt{origin.x + x * c - y * n, origin.y + x * n + y * c}; };
  std::vector<Pt> out;
  for (const OutlineLine& l : StraightOutline(profile.block, D, profile.state, profile.cuts, profile.factors)) {
    // An inner line would put corners inside the ring and spoil its order.
    if (l.inner) continue;
    OcAppend(out, toDrawing(l.x1, l.y1));
    OcAppend(out, toDrawing(l.x2, l.y2));
  }
  return out;
}

// The points as one closed contour of segments.
void OcDrawContour(const std::vector<Pt>& p) {
  if (!dt::Contour(kOcStyle)) return;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Pt& u = p[i];
    const Pt& v = p[(i + 1) % p.size()];
    dt::LineSeg(u.x, u.y, v.x, v.y, kOcStyle);
  }
  dt::EndObj();
}

}  // namespace

std::vector<Pt> OutlinePolygon(const Profile& profile) {
  if (profile.invalid) return {};
  const std::vector<Pt> points = profile.MarkingPoints();
  std::vector<Pt> out = points.size() >= 2 ? OcBent(profile, points) : OcStraight(profile);
  // The users of the ring wrap from the last corner to the first, so a repeated closing corner
  // would give a segment of no length.
  if (out.size() > 1 && OcSame(out.front(), out.back())) out.pop_back();
  if (out.size() < 3) return {};
  return out;
}

dt::reference ProfileOutlineOffset(const Profile& profile, double d) {
  const std::vector<Pt> polygon = OutlinePolygon(profile);
  if (polygon.empty()) return 0;
  dt::NewGroup(1);
  OcDrawContour(polygon);
  const dt::reference outline = dt::EndGroup();
  if (std::fabs(d) < kOcJoin || outline == 0) return outline;
  // The equidistant is taken of the outline's corners as one closed line, made for the call.
  dt::NewGroup(1);
  dt::reference line = 0;
  if (dt::Polyline(1, kOcStyle)) {
    for (const Pt& p : polygon) dt::Point(p.x, p.y, 0);
    line = dt::EndObj();
  }
  const bool counterClockwise = OcSignedArea(polygon) > 0;
  const bool outside = d > 0;
  // Right for a counterclockwise ring widened or a clockwise one narrowed, left for the other two
  // cases. The distance itself goes in as fabs(d), so the sign of d acts through the side alone.
  const int side = counterClockwise == outside ? kOcSideRight : kOcSideLeft;
  if (line != 0) {
    dt::OffsetCurve(line, std::fabs(d), side, kOcStyle);
    // The helper line is deleted before the group is handed on, so that the group does not hold
    // the ring beside its equidistant.
    dt::DeleteObj(line);
  }
  const dt::reference widened = dt::EndGroup();
  dt::DeleteGroup(outline);
  return widened;
}

}  // namespace girdex
