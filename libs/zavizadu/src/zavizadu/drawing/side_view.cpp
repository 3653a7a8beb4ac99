/*
 * Builds a front or side view of a formwork as plain geometry, without drawing anything. The
 * distinct vertices of the top view are projected onto a line outside it, and a probe from that
 * line to each vertex decides the style of its edge. The segment, circle and box tests at the top
 * serve ProbeHits, which stands in when the caller passes no probe test of its own. The result
 * stays in top-view coordinates until ToViewOrigin turns and moves its points, so both must use
 * the same SideView.
 */
#include "zavizadu/drawing/side_view.h"

#include <algorithm>
#include <cmath>

namespace zavizadu {

namespace {

// Absolute tolerance, shared by cross products, coordinates and line parameters alike.
constexpr double kEps = 1e-9;

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Checks only the bounding box of the segment, so the answer holds just for a point already known
// to lie on its line. SegmentsMeet calls it after a cross product near zero.
bool OnSegment(double px, double py, double x1, double y1, double x2, double y2) {
  return std::min(x1, x2) - kEps <= px && px <= std::max(x1, x2) + kEps && std::min(y1, y2) - kEps <= py &&
         py <= std::max(y1, y2) + kEps;
}

// Two segments cross when the ends of each lie on opposite sides of the other, which the signs of
// the four cross products tell. The near-zero cases that follow catch touching ends and
// overlapping collinear segments, so a mere touch counts as a meeting.
bool SegmentsMeet(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
  const double d1 = Cross(dx - cx, dy - cy, ax - cx, ay - cy);
  const double d2 = Cross(dx - cx, dy - cy, bx - cx, by - cy);
  const double d3 = Cross(bx - ax, by - ay, cx - ax, cy - ay);
  const double d4 = Cross(bx - ax, by - ay, dx - ax, dy - ay);
  if (((d1 > kEps && d2 < -kEps) || (d1 < -kEps && d2 > kEps)) &&
      ((d3 > kEps && d4 < -kEps) || (d3 < -kEps && d4 > kEps)))
    return true;
  if (std::fabs(d1) <= kEps && OnSegment(ax, ay, cx, cy, dx, dy)) return true;
  if (std::fabs(d2) <= kEps && OnSegment(bx, by, cx, cy, dx, dy)) return true;
  if (std::fabs(d3) <= kEps && OnSegment(cx, cy, ax, ay, bx, by)) return true;
  if (std::fabs(d4) <= kEps && OnSegment(dx, dy, ax, ay, bx, by)) return true;
  return false;
}

// The parameters t in [0, 1] where the segment meets the circle.
int SegmentCircle(double x1, double y1, double x2, double y2, double cx, double cy, double r, double t[2]) {
  const double dx = x2 - x1, dy = y2 - y1;
  const double fx = x1 - cx, fy = y1 - cy;
  const double a = dx * dx + dy * dy;
  // A segment of no length would divide by zero below, so it meets nothing.
  if (a <= kEps) return 0;
  const double b = 2 * (fx * dx + fy * dy);
  const double c = fx * fx + fy * fy - r * r;
  const double disc = b * b - 4 * a * c;
  if (disc < 0) return 0;
  const double root = std::sqrt(disc);
  int n = 0;
  // Roots outside 0 to 1 lie on the line beyond the segment, so a segment wholly inside the circle
  // gives 0. A tangent line has two equal roots and can return 2, so the result counts roots, not
  // distinct points.
  for (const double candidate : {(-b - root) / (2 * a), (-b + root) / (2 * a)}) {
    if (candidate >= -kEps && candidate <= 1 + kEps) t[n++] = candidate;
  }
  return n;
}

// fmod keeps the sign of its argument, hence the correction: -90 becomes 270 and 450 becomes 90.
double NormalAngle(double angle) {
  angle = std::fmod(angle, 360.0);
  return angle < 0 ? angle + 360.0 : angle;
}

// Both angles are measured from the arc's start, which makes arcs across 0 work: from 350 to 10
// the span is 20, and an angle of 5 lies 15 past the start, so it is on the arc.
bool AngleOnArc(double angle, double from, double to) {
  const double span = NormalAngle(to - from);
  return NormalAngle(angle - from) <= span + 1e-7;
}

// Tests the four sides only; a segment that lies entirely inside the box does not hit it.
bool BoxHit(const double* b, double x1, double y1, double x2, double y2) {
  return SegmentsMeet(x1, y1, x2, y2, b[0], b[1], b[2], b[1]) || SegmentsMeet(x1, y1, x2, y2, b[2], b[1], b[2], b[3]) ||
         SegmentsMeet(x1, y1, x2, y2, b[2], b[3], b[0], b[3]) || SegmentsMeet(x1, y1, x2, y2, b[0], b[3], b[0], b[1]);
}

// The coordinate a vertex is projected by: x for the front view, y for the side view.
double Along(const ProjectedPoint& p, bool front) { return front ? p.x : p.y; }

}  // namespace

bool ProbeHits(const ShapeParams& s, double x1, double y1, double x2, double y2) {
  switch (s.type) {
    case dt::LINESEG_OBJ:
      return SegmentsMeet(x1, y1, x2, y2, s.x1, s.y1, s.x2, s.y2);
    case dt::CIRCLE_OBJ: {
      double t[2];
      return SegmentCircle(x1, y1, x2, y2, s.cx, s.cy, s.radius, t) > 0;
    }
    case dt::ARC_OBJ: {
      double t[2];
      const int n = SegmentCircle(x1, y1, x2, y2, s.cx, s.cy, s.radius, t);
      for (int i = 0; i < n; ++i) {
        const double px = x1 + t[i] * (x2 - x1), py = y1 + t[i] * (y2 - y1);
        // atan2 gives -180 to 180 degrees; AngleOnArc brings this into the same range as the arc's
        // angles.
        const double angle = std::atan2(py - s.cy, px - s.cx) * 180.0 / M_PI;
        if (AngleOnArc(angle, s.fromAngle, s.toAngle)) return true;
      }
      return false;
    }
    case kRectangleObjectType: {
      const OutlineRecord r = OutlineOfShape(s, true);
      // Puts the corners in walking order, so that consecutive pairs are sides and not diagonals.
      const OutlinePoint c[4] = {r.p4, r.p1, r.p3, r.p2};
      for (int i = 0; i < 4; ++i) {
        const OutlinePoint& a = c[i];
        const OutlinePoint& b = c[(i + 1) % 4];
        if (SegmentsMeet(x1, y1, x2, y2, a.x, a.y, b.x, b.y)) return true;
      }
      return false;
    }
    default:
      return BoxHit(s.box, x1, y1, x2, y2);
  }
}

SideView BuildSideViewGeometry(const std::vector<SideViewElement>& elements, double length, double width,
                               double height, int view, const ProbeTest& probeHidden) {
  SideView out;
  out.view = view;
  const bool front = view == kViewFront;
  auto& e = out.projected;
  // The two ends of the projection line must come first: the code below and ToViewOrigin take
  // entries 0 and 1 as the ends. The side view's line runs up the right of the top view, at length
  // plus the gap.
  if (front) {
    e.push_back({0.0, -kProjectionGap, true});
    e.push_back({length, -kProjectionGap, true});
  } else {
    e.push_back({length + kProjectionGap, 0.0, true});
    e.push_back({length + kProjectionGap, width, true});
  }
  for (const SideViewElement& element : elements) {
    const OutlineRecord& r = element.outline;
    const bool twoPoints = r.type == dt::LINESEG_OBJ || r.type == dt::CIRCLE_OBJ;
    const OutlinePoint points[4] = {r.p1, r.p2, r.p3, r.p4};
    for (int k = 0; k < (twoPoints ? 2 : 4); ++k) {
      const double x = points[k].x, y = points[k].y;
      const double coordinate = front ? x : y;
      // The line's ends take part in this check, so a vertex level with one of them is never
      // probed. Among vertices that share a coordinate, the first in element order decides whether
      // the edge is visible.
      const bool known = std::any_of(e.begin(), e.end(), [&](const ProjectedPoint& p) {
        return std::fabs(Along(p, front) - coordinate) < kSameVertex;
      });
      if (known) continue;
      double px1, py1, px2, py2;
      if (front) {
        // The probe ends just short of the vertex, or it would touch the element the vertex
        // belongs to and every vertex would count as hidden. For a vertex at (300, 200) it runs
        // from (300, -10) to (300, 199.9).
        px1 = x, py1 = -kProjectionGap, px2 = x, py2 = y - kProbeStop;
      } else {
        px1 = length + kProjectionGap, py1 = y, px2 = x + kProbeStop, py2 = y;
      }
      const bool hidden = probeHidden ? probeHidden(px1, py1, px2, py2)
                                      : std::any_of(elements.begin(), elements.end(), [&](const SideViewElement& other) {
                                          return ProbeHits(other.shape, px1, py1, px2, py2);
                                        });
      e.push_back({px1, py1, !hidden});
    }
  }

  const ProjectedPoint e0 = e[0], e1 = e[1];
  const double span = front ? std::fabs(e1.x - e0.x) : std::fabs(e1.y - e0.y);
  out.rectX = e0.x;
  out.rectY = e0.y;
  out.rectAngle = front ? 0.0 : 90.0;
  out.rectLength = span;
  out.rectHeight = height;
  for (std::size_t k = 2; k < e.size(); ++k) {
    const double c = Along(e[k], front);
    // An edge this near an end would nearly coincide with the rectangle's own side. With ends at 0
    // and 1000, a vertex at 1.5 draws nothing and one at 3 draws an edge.
    if (std::fabs(c - Along(e0, front)) <= kEndVertex || std::fabs(c - Along(e1, front)) <= kEndVertex) continue;
    const int style = e[k].visible ? dt::kStyleMain : dt::kStyleHidden;
    if (front) {
      out.edges.push_back({e[k].x, e0.y, e[k].x, e0.y + height, style});
    } else {
      // The side view grows towards smaller x, because the turn by -90 degrees in ToViewOrigin
      // maps that direction to up.
      out.edges.push_back({e0.x, e[k].y, e0.x - height, e[k].y, style});
    }
  }
  out.corners.push_back({e0.x, e0.y, 0});
  out.corners.push_back({e1.x, e1.y, 0});
  if (front) {
    out.corners.push_back({e1.x, e1.y + height, 0});
    out.corners.push_back({e0.x, e0.y + height, 0});
  } else {
    out.corners.push_back({e1.x - height, e1.y, 0});
    out.corners.push_back({e0.x - height, e0.y, 0});
  }
  const double widest = std::max(length, width);
  // With length 1000 and width 400 the side view spans 400 around 200, so the circles sit at -300
  // and 700 and the view gets the extent of the longer side.
  if (std::fabs(widest - span) > 1.0) {
    if (front) {
      const double cx = e0.x + span / 2;
      out.extentCircles.push_back({cx - widest / 2, e0.y, 0});
      out.extentCircles.push_back({cx + widest / 2, e0.y, 0});
    } else {
      const double cy = e0.y + span / 2;
      out.extentCircles.push_back({e0.x, cy - widest / 2, 0});
      out.extentCircles.push_back({e0.x, cy + widest / 2, 0});
    }
  }
  return out;
}

// Needs a view from BuildSideViewGeometry, since it reads the first projected point without a
// check. In the side view a point 400 along the line and 250 to its left comes out at (400, 250).
OutlinePoint ToViewOrigin(const SideView& view, double x, double y) {
  const ProjectedPoint& e0 = view.projected[0];
  double dx = x - e0.x, dy = y - e0.y;
  if (view.view == kViewSide) {
    const double turnedX = dy, turnedY = -dx;  // -90 degrees
    dx = turnedX;
    dy = turnedY;
  }
  return {dx, dy, 0};
}

}  // namespace zavizadu
