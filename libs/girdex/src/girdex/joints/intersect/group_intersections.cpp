/*
 * Intersects a segment of the caller's frame with the elements of a group or macro by way of the
 * host's intersection functions. Both public functions convert the segment's ends to sheet
 * coordinates once, keep both forms in a Probe and pass it to Meets for one element after another.
 * SegmentHitsGroup stops at the first hit, while SegmentCrossings turns a hit's distance from the
 * start back into the caller's x.
 */
#include "girdex/joints/intersect/group_intersections.h"

#include <cmath>

#include "hostapi/curve_queries.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/macro_parts.h"
#include "hostapi/objects.h"
#include "hostapi/point_geometry.h"
#include "hostapi/records.h"

namespace girdex {
namespace {

constexpr double kArcPi = 3.14159265358979323846;
constexpr double kAngleSlack = 1e-9;

std::vector<dt::reference> Elements(dt::reference group) {
  if (dt::ObjectType(group) == dt::MACRO_OBJ) return dt::MacroParts(group);
  return dt::GroupObjects(group);
}

// Whether the direction from the centre to the point lies on the arc.
bool OnArc(const dt::ArcParam& a, dt::MathPoint p) {
  // A negative direction swaps the two angles, so the sweep is measured counter-clockwise in both
  // cases. On an arc from 350 to 20, a point at 10 gives t = norm(-340) = 20 against a span of 30
  // and lies on it. Equal angles give a span of 0, which counts as the full circle.
  double t = std::atan2(p.y - a.yc, p.x - a.xc) * 180 / kArcPi;
  double from = a.dir >= 0 ? a.ang1 : a.ang2, to = a.dir >= 0 ? a.ang2 : a.ang1;
  auto norm = [](double v) {
    v = std::fmod(v, 360.0);
    return v < 0 ? v + 360 : v;
  };
  t = norm(t - from);
  const double span = norm(to - from);
  return t <= span + kAngleSlack || span == 0;
}

struct Probe {
  double x1, y1, x2, y2;  // in the caller's frame
  dt::MathPoint a, b;     // in the view's, where the objects are kept
};

// The points where the segment meets one element: at most `most`.
std::vector<dt::MathPoint> Meets(dt::reference element, const Probe& probe, std::size_t most) {
  const dt::MathPoint a = probe.a, b = probe.b;
  std::vector<dt::MathPoint> out;
  switch (dt::ObjectType(element)) {
    case dt::LINESEG_OBJ: {
      dt::LineSegParam s{};
      dt::MathPoint p{};
      if (dt::GetObjParam(element, &s, sizeof s, 0) == dt::LINESEG_OBJ &&
          dt::IntersectSegSeg(a.x, a.y, b.x, b.y, s.x1, s.y1, s.x2, s.y2, p))
        out.push_back(p);
      break;
    }
    case dt::CIRCLE_OBJ: {
      dt::CircleParam c{};
      dt::MathPoint p[2];
      if (dt::GetObjParam(element, &c, sizeof c, 0) == dt::CIRCLE_OBJ) {
        const int n = dt::IntersectLinSCir(a.x, a.y, b.x, b.y, c.xc, c.yc, c.rad, p);
        for (int i = 0; i < n; ++i) out.push_back(p[i]);
      }
      break;
    }
    case dt::ARC_OBJ: {
      dt::ArcParam arc{};
      dt::MathPoint p[2];
      if (dt::GetObjParam(element, &arc, sizeof arc, 0) == dt::ARC_OBJ) {
        const int n = dt::IntersectLinSCir(a.x, a.y, b.x, b.y, arc.xc, arc.yc, arc.rad, p);
        for (int i = 0; i < n; ++i)
          if (OnArc(arc, p[i])) out.push_back(p[i]);
      }
      break;
    }
    case dt::POLYLINE_OBJ: {
      // The segment drawn in a temporary group for the host's curve intersection, then taken away.
      dt::NewGroup(1);
      // This line is drawn with the caller's coordinates, whereas the other cases compute with the
      // view's. The points are copied out before the temporary group goes.
      const dt::reference line = dt::LineSeg(probe.x1, probe.y1, probe.x2, probe.y2, 1);
      const dt::reference temporary = dt::EndGroup();
      std::vector<dt::MathPoint> points;
      if (line != 0 && dt::IntersectCurvCurv(element, line, points) > 0) out = points;
      if (temporary != 0) dt::DeleteGroup(temporary);
      break;
    }
    default:
      break;
  }
  if (out.size() > most) out.resize(most);
  return out;
}

}  // namespace

bool SegmentHitsGroup(double x1, double y1, double x2, double y2, dt::reference group) {
  const Probe probe{x1, y1, x2, y2, dt::PointToSheet(x1, y1), dt::PointToSheet(x2, y2)};
  for (dt::reference e : Elements(group))
    if (!Meets(e, probe, 2).empty()) return true;
  return false;
}

std::vector<double> SegmentCrossings(double x1, double y1, double x2, double y2, dt::reference group) {
  std::vector<double> xs;
  const Probe probe{x1, y1, x2, y2, dt::PointToSheet(x1, y1), dt::PointToSheet(x2, y2)};
  const dt::MathPoint a = probe.a, b = probe.b;
  const double length = std::hypot(b.x - a.x, b.y - a.y);
  for (dt::reference e : Elements(group)) {
    const int type = dt::ObjectType(e);
    if (type != dt::LINESEG_OBJ && type != dt::POLYLINE_OBJ) continue;
    const std::vector<dt::MathPoint> p = Meets(e, probe, 1);
    if (p.empty()) continue;
    // Taking the hit as a fraction of the sheet length cancels the view's scale: 50 along a length
    // of 200 is t = 0.25, and with x running from 10 to 410 that gives 110. A segment of no length
    // gives x1.
    const double t = length > 0 ? std::hypot(p[0].x - a.x, p[0].y - a.y) / length : 0;
    xs.push_back(x1 + t * (x2 - x1));
  }
  return xs;
}

}  // namespace girdex
