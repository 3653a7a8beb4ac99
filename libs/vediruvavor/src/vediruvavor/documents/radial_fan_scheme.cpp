#include "vediruvavor/documents/radial_fan_scheme.h"

#include <algorithm>
#include <cmath>

#include "vediruvavor/elements/element.h"
#include "vediruvavor/documents/scheme_bends.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/types.h"
#include "libkit/plane_geometry.h"

namespace vent {
namespace {

constexpr int kStyle = dt::kStyleMain;
constexpr double kCasingShare = 0.91;  // the casing never reaches beyond this share of inlet to axis point
constexpr double kFanNoLength = 1e-9;

double FanDist(dt::MathPoint a, dt::MathPoint b) { return dt::DistancePntPnt(a.x, a.y, b.x, b.y); }

// Projected length over true length of the direction A->B.
double ProjectionFactor(P3 a, P3 b) {
  const double l = libkit::Distance3D(a.x, a.y, a.z, b.x, b.y, b.z);
  return l > kFanNoLength ? FanDist(ProjectScheme(a), ProjectScheme(b)) / l : 0;
}

dt::MathPoint Polar(dt::MathPoint c, double angle, double r) { return dt::MovePoint(c.x, c.y, angle, r); }

}  // namespace

void DrawRadFanScheme(const CElemData& r) {
  const P3 inlet = Conn1(r), outlet = Conn2(r), axis = AxisPoint(r);
  DrawSchemeLine(inlet, outlet, kStyle);
  const dt::MathPoint c = ProjectScheme(inlet), o = ProjectScheme(outlet), q = ProjectScheme(axis);
  // The outlet's mouth across the direction from the axis point to the outlet.
  const double mouthFactor = ProjectionFactor(axis, outlet);
  const double toOutlet = FanDist(q, o) > kFanNoLength ? dt::AngleOf(q.x, q.y, o.x, o.y) : 0;
  const double mouth = r.conn2.width * mouthFactor / 2;
  const dt::MathPoint m1 = Polar(o, toOutlet + 90, mouth), m2 = Polar(o, toOutlet - 90, mouth);
  if (mouth > kFanNoLength) dt::LineSeg(m1.x, m1.y, m2.x, m2.y, kStyle);
  // The spiral casing about the inlet: three arcs of growing radius from the tongue round to the side
  // of the axis point, closed by lines to the mouth's edges.
  const double reach = FanDist(c, q);
  if (reach < kFanNoLength) return;
  const double radius = std::min(r.conn3.width / 2 * ProjectionFactor(inlet, axis), kCasingShare * reach);
  if (radius < kFanNoLength) return;
  const double base = dt::AngleOf(c.x, c.y, q.x, q.y);
  const double grow[4] = {0.8, 0.87, 0.93, 1.0};
  dt::MathPoint k[4];
  for (int i = 0; i < 4; ++i) k[i] = Polar(c, base + 90 * (i + 1), radius * grow[i]);
  for (int i = 0; i < 3; ++i) {
    const dt::MathPoint corner = Polar(c, base + 90 * (i + 1) + 45, radius * grow[i] * std::sqrt(2.0));
    DrawBendArc(k[i], corner, k[i + 1], kStyle);
  }
  if (mouth > kFanNoLength) {
    dt::LineSeg(k[0].x, k[0].y, m2.x, m2.y, kStyle);
    dt::LineSeg(k[3].x, k[3].y, m1.x, m1.y, kStyle);
  }
  // The inlet: a closed curve of four quarters a quarter of the inlet's size about its centre.
  const double inletRadius = r.conn1.width / 4;
  if (inletRadius < kFanNoLength) return;
  for (int i = 0; i < 4; ++i) {
    const dt::MathPoint from = Polar(c, 90.0 * i, inletRadius);
    const dt::MathPoint corner = Polar(c, 90.0 * i + 45, inletRadius * std::sqrt(2.0));
    const dt::MathPoint to = Polar(c, 90.0 * (i + 1), inletRadius);
    DrawBendAxis(from, corner, to, kStyle);
  }
}

}  // namespace vent
