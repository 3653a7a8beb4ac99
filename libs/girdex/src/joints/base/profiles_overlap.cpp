/*
 * Measures how close two members come by breaking their drawings into straight segments and taking
 * distances between those. OvPieces collects the segments, OvSegmentDistance compares two of them,
 * and both public functions hold the result against a reach. A drawing without usable lines yields
 * no segments and so never counts as near.
 */
#include "joints/base/profiles_overlap.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "hostapi/geometry.h"
#include "hostapi/macro_parts.h"
#include "hostapi/objects.h"
#include "hostapi/records.h"
#include "joints/base/marking_lines.h"

namespace girdex {
namespace {

constexpr double kOvOutlineShrink = 0.1;

std::vector<Segment> OvPieces(dt::reference drawing) {
  std::vector<Segment> out;
  if (drawing == 0) return out;
  const std::vector<dt::reference> parts =
      dt::ObjectType(drawing) == dt::MACRO_OBJ ? dt::MacroParts(drawing) : dt::GroupObjects(drawing);
  for (dt::reference e : parts) {
    const int type = dt::ObjectType(e);
    // Other object types, such as circles, take no part in the distance.
    if (type != dt::LINESEG_OBJ && type != dt::POLYLINE_OBJ) continue;
    const std::vector<Pt> p = LinePoints(e);
    for (std::size_t i = 1; i < p.size(); ++i) out.push_back({p[i - 1], p[i]});
  }
  return out;
}

double OvPointSegment(Pt p, const Segment& s) {
  const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
  const double len2 = dx * dx + dy * dy;
  // The position of p's projection along s, 0 at a and 1 at b; a segment of no length uses its
  // point a. Clamping keeps the foot on the segment: from (13, 4) to (0, 0)-(10, 0), t falls from
  // 1.3 to 1 and the distance is 5.
  double t = len2 > 0 ? ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0, 1.0);
  return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

double OvSegmentDistance(const Segment& a, const Segment& b) {
  dt::MathPoint cross{};
  // Crossing segments must be caught first, as their ends may lie far apart. When they do not
  // cross, the shortest distance starts at one of the four ends.
  if (dt::IntersectSegSeg(a.a.x, a.a.y, a.b.x, a.b.y, b.a.x, b.a.y, b.b.x, b.b.y, cross)) return 0;
  return std::min({OvPointSegment(a.a, b), OvPointSegment(a.b, b), OvPointSegment(b.a, a), OvPointSegment(b.b, a)});
}

}  // namespace

bool ProfilesOverlap(dt::reference lineA, dt::reference lineB, dt::reference drawingA, dt::reference drawingB,
                     double gap, bool outline) {
  if (!outline) {
    const Segment a = SegmentOf(lineA, 0, 0), b = SegmentOf(lineB, 0, 0);
    dt::MathPoint cross{};
    return dt::IntersectSegSeg(a.a.x, a.a.y, a.b.x, a.b.y, b.a.x, b.a.y, b.b.x, b.b.y, cross);
  }
  // Two outlines widened by r meet when they come within 2r of each other.
  const double reach = 2 * (gap * 0.5 - kOvOutlineShrink);
  double least = std::numeric_limits<double>::infinity();
  const std::vector<Segment> pa = OvPieces(drawingA), pb = OvPieces(drawingB);
  for (const Segment& a : pa)
    for (const Segment& b : pb) least = std::min(least, OvSegmentDistance(a, b));
  return least <= reach;
}

bool DrawingNearSegment(dt::reference drawing, double ax, double ay, double bx, double by, double reach) {
  const Segment line{{ax, ay}, {bx, by}};
  for (const Segment& piece : OvPieces(drawing))
    if (OvSegmentDistance(piece, line) <= reach) return true;
  return false;
}

}  // namespace girdex
