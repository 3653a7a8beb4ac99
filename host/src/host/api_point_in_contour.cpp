/*
 * Decides whether a point lies inside, on or outside a contour by flattening its curves into
 * straight edges. PointInContour gathers the edges through CollectContour, which recurses into
 * macros and contours by way of CollectContourParts. The distance test against the edges runs
 * before the ray count, so a point within tolerance of an edge is reported as on the contour
 * whatever the count would give.
 */
#include <cmath>
#include <vector>

#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "hostapi/types.h"

namespace dt {
namespace {

constexpr double kContourOnTolerance = 0.001;
constexpr int kContourArcPieces = 64;
constexpr double kContourPi = 3.14159265358979323846;

struct ContourEdge {
  double x1, y1, x2, y2;
};

void AddContourArc(std::vector<ContourEdge>& edges, double xc, double yc, double r, double a1, double a2) {
  double sweep = a2 - a1;
  // Angles are in degrees and the sweep runs counter-clockwise: 350 to 10 gives -340, corrected to
  // 20. Equal angles become a full turn.
  if (sweep <= 0) sweep += 360.0;
  double px = xc + r * std::cos(a1 * kContourPi / 180.0), py = yc + r * std::sin(a1 * kContourPi / 180.0);
  for (int i = 1; i <= kContourArcPieces; ++i) {
    const double a = (a1 + sweep * i / kContourArcPieces) * kContourPi / 180.0;
    const double qx = xc + r * std::cos(a), qy = yc + r * std::sin(a);
    edges.push_back({px, py, qx, qy});
    px = qx;
    py = qy;
  }
}

void CollectContour(reference object, std::vector<ContourEdge>& edges, int depth);

void CollectContourParts(reference owner, std::vector<ContourEdge>& edges, int depth) {
  const reference it = CreateIterator(0, owner);
  if (!it) return;
  for (reference o = MoveIterator(it, kFirstObject); o; o = MoveIterator(it, kNextObject)) CollectContour(o, edges, depth + 1);
  DeleteIterator(it);
}

void CollectContour(reference object, std::vector<ContourEdge>& edges, int depth) {
  // Depth starts at 0 and grows by one per nesting level, so this bounds the recursion; anything
  // nested deeper than 8 adds no edges.
  if (depth > 8) return;
  switch (ObjectType(object)) {
    case LINESEG_OBJ: {
      LineSegParam p{};
      if (GetObjParam(object, &p, sizeof p, 0)) edges.push_back({p.x1, p.y1, p.x2, p.y2});
      break;
    }
    case ARC_OBJ: {
      ArcParam p{};
      if (!GetObjParam(object, &p, sizeof p, 0)) break;
      // A clockwise arc covers the same points as the counter-clockwise one the other way round.
      if (p.dir < 0)
        AddContourArc(edges, p.xc, p.yc, p.rad, p.ang2, p.ang1);
      else
        AddContourArc(edges, p.xc, p.yc, p.rad, p.ang1, p.ang2);
      break;
    }
    case CIRCLE_OBJ: {
      CircleParam p{};
      if (GetObjParam(object, &p, sizeof p, 0)) AddContourArc(edges, p.xc, p.yc, p.rad, 0, 360);
      break;
    }
    case MACRO_OBJ:
    case CONTOUR_OBJ:
      CollectContourParts(object, edges, depth);
      break;
    default:
      break;
  }
}

double DistanceToContourEdge(const ContourEdge& e, double x, double y) {
  const double dx = e.x2 - e.x1, dy = e.y2 - e.y1;
  const double len2 = dx * dx + dy * dy;
  // A zero-length edge takes t = 0 and is measured as a point.
  double t = len2 > 0 ? ((x - e.x1) * dx + (y - e.y1) * dy) / len2 : 0;
  // Clamping measures to the segment, not its infinite line: for the edge (0,0)-(10,0) and the
  // point (13,4), t falls from 1.3 to 1 and the distance is 5.
  t = t < 0 ? 0 : (t > 1 ? 1 : t);
  return std::hypot(e.x1 + t * dx - x, e.y1 + t * dy - y);
}

}  // namespace

int PointInContour(reference contour, double x, double y) {
  std::vector<ContourEdge> edges;
  const int type = ObjectType(contour);
  if (type != 0 && type != GROUP_OBJ) {
    CollectContour(contour, edges, 0);
  } else {
    for (const reference o : GroupObjects(contour)) CollectContour(o, edges, 0);
  }
  if (edges.empty()) return kPointOutside;
  for (const ContourEdge& e : edges)
    if (DistanceToContourEdge(e, x, y) <= kContourOnTolerance) return kPointOnContour;
  // Even-odd rule on a ray towards +x: every closed loop among the curves counts.
  bool inside = false;
  for (const ContourEdge& e : edges) {
    // An end exactly at y counts as not above, so a ray through a vertex where the outline goes on
    // upwards crosses once, not twice. Horizontal edges are skipped too, which keeps the divisor
    // below nonzero.
    if ((e.y1 > y) == (e.y2 > y)) continue;
    const double cx = e.x1 + (y - e.y1) * (e.x2 - e.x1) / (e.y2 - e.y1);
    if (cx > x) inside = !inside;
  }
  return inside ? kPointInside : kPointOutside;
}

}  // namespace dt
