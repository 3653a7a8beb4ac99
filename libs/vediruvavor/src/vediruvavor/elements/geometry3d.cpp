/*
 * Points are moved along 3D directions, and lines and arrow heads are drawn by projecting their
 * ends onto the sheet and handing flat segments to the host.
 */
#include "vediruvavor/elements/geometry3d.h"

#include "vediruvavor/elements/element.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "libkit/plane_geometry.h"

namespace vent {

namespace {
P3 Along(P3 a, P3 b, double d) {
  P3 q;
  PointAlong3D(a.x, a.y, a.z, b.x, b.y, b.z, d, q.x, q.y, q.z);
  return q;
}
}  // namespace

P3 OffsetAlong3D(P3 a, P3 b, P3 p, double d) {
  const P3 q = Along(a, b, d);
  return {p.x + q.x - a.x, p.y + q.y - a.y, p.z + q.z - a.z};
}

// From (0,0,0) towards (3,0,4) with d = 5 the plan length is 3 and the elevation 53.13 degrees, so
// z rises by 4 and the plan step is 3.
P3 PolarAlong3D(P3 a, P3 b, double d) {
  const double l = dt::DistancePntPnt(a.x, a.y, b.x, b.y);
  const double alpha = dt::AngleOf(a.x, a.y, b.x, b.y);
  const double beta = dt::AngleOf(0, a.z, l, b.z);
  P3 r = a;
  r.z = dt::MovePoint(0, a.z, beta, d).y;
  const dt::MathPoint plan = dt::MovePoint(a.x, a.y, alpha, d * dt::CosD(beta));
  r.x = plan.x, r.y = plan.y;
  return r;
}

void DrawLine3D(P3 a, P3 b, std::int16_t style) {
  double ax = 0, ay = 0, bx = 0, by = 0;
  Project3D(ax, ay, a.x, a.y, a.z);
  Project3D(bx, by, b.x, b.y, b.z);
  dt::LineSeg(ax, ay, bx, by, style);
}

void DrawArrow3D(P3 tip, P3 a, P3 b, double k) {
  const double d = k * libkit::Distance3D(a.x, a.y, a.z, b.x, b.y, b.z);
  const P3 base = Along(a, b, d);
  // The mirror point lies 2d from the base back through A, which centres the base on A.
  const P3 mirror = OffsetAlong3D(base, a, base, 2 * d);
  DrawLine3D(tip, base, 1);
  DrawLine3D(tip, mirror, 1);
  DrawLine3D(base, mirror, 1);
}

}  // namespace vent
