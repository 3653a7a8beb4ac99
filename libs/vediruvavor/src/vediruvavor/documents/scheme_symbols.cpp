/*
 * Builds fan and silencer symbols from an element's connection points and draws them as 3D lines,
 * arcs and arrows. The functions first derive unit directions from pairs of points and return
 * before drawing if one is missing. Sizes then follow from the first section's width, the distance
 * between the ends or, for silencers, the third connection's section. The fan symbols share the
 * circle routine, and the silencer alone writes back to its record.
 */
#include "vediruvavor/documents/scheme_symbols.h"

#include <algorithm>

#include "vediruvavor/documents/scheme_bends.h"
#include "vediruvavor/documents/vec3.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/equipment/silencer_code.h"
#include "hostapi/geometry.h"
#include "hostapi/types.h"

namespace vent {
namespace {

using v3::Add;
using v3::Along;
using v3::Dir;
using v3::Mul;

constexpr int kSymbolStyle = dt::kStyleMain;

void Line(P3 a, P3 b) { DrawLine3D(a, b, kSymbolStyle); }

}  // namespace

void DrawSchemeCircle(P3 m, double r, P3 u, P3 v) {
  const P3 ru = Mul(u, r), rv = Mul(v, r);
  // The two arrays go round in step: corner i lies between axis points i and i + 1. With r = 10
  // the first arc runs from (10, 0) to (0, -10) in u and v, round the corner (10, -10).
  const P3 onAxes[4] = {Add(m, ru), v3::Sub(m, rv), v3::Sub(m, ru), Add(m, rv)};
  const P3 corners[4] = {v3::Sub(Add(m, ru), rv), v3::Sub(v3::Sub(m, ru), rv), Add(v3::Sub(m, ru), rv),
                         Add(Add(m, ru), rv)};
  for (int i = 0; i < 4; ++i) DrawBendAxis3D(onAxes[i], corners[i], onAxes[(i + 1) % 4], kSymbolStyle);
}

void DrawFanSymbol(int type, const CElemData& r) {
  const P3 p1 = Conn1(r), p2 = Conn2(r), p3 = Conn3(r), q = AxisPoint(r);
  const double radius = r.conn1.width / 2;
  P3 m;
  std::optional<P3> u, v;
  if (type == types::kAxialFan) {
    m = v3::Mid(p1, p2);
    u = Dir(p2, q);
    v = Dir(p2, p3);
  } else {
    const auto d = Dir(p1, p2);
    if (!d) return;
    // The circle touches the first connection, so its centre lies one radius along the axis.
    m = Along(p1, *d, radius);
    u = Dir(m, p2);
    v = Dir(m, p3);
  }
  if (!u || !v) return;
  DrawSchemeCircle(m, radius, *u, *v);
  // Blades: two triangles meeting at the centre.
  const double r2 = 2 * radius / 3, h = r2 / 2;
  const P3 b[4] = {Along(Along(m, *u, r2), *v, -h), Along(Along(m, *u, -r2), *v, h),
                   Along(Along(m, *u, -r2), *v, -h), Along(Along(m, *u, r2), *v, h)};
  // The corner order crosses the centre twice, which gives the two triangles. A radius of 150 puts
  // corners 100 along u and 50 along v from the centre.
  for (int i = 0; i < 4; ++i) Line(b[i], b[(i + 1) % 4]);
  if (type == types::kAxialFan) {
    Line(p1, p2);
    return;
  }
  // The arrow starts just clear of the circle: for a radius of 150 it begins 5 outside and is 30
  // long.
  const P3 c = Along(Along(m, *u, radius), *u, 0.05 * r2);
  const P3 tip = Along(c, *u, 0.3 * r2);
  const P3 w = Along(c, *v, 0.3 * r2);
  DrawArrow3D(tip, c, w, 1);
}

void DrawRoofFanSymbol(const CElemData& r) {
  const P3 p1 = Conn1(r), p2 = Conn2(r), p3 = Conn3(r);
  const double radius = r.conn1.width / 2;
  const auto d = Dir(p1, p2);
  if (!d) return;
  const P3 o = Along(p1, *d, radius);
  const auto w = Dir(o, p3);
  if (!w) return;
  const P3 f = Along(p1, *d, 2 * radius);
  // Three quarter arcs run from f through the first connection to the side of w. The fourth
  // quarter is left open for the square outlet, whose outer edge lies 1.1 radii from the axis.
  DrawBendAxis3D(f, Along(f, *w, -radius), Along(o, *w, -radius), kSymbolStyle);
  DrawBendAxis3D(Along(o, *w, -radius), Along(p1, *w, -radius), p1, kSymbolStyle);
  DrawBendAxis3D(p1, Along(p1, *w, radius), Along(o, *w, radius), kSymbolStyle);
  Line(Along(o, *w, radius), Along(o, *w, 1.1 * radius));
  Line(Along(o, *w, 1.1 * radius), Along(f, *w, 1.1 * radius));
  Line(Along(f, *w, 1.1 * radius), f);
  DrawSchemeCircle(o, radius / 2, *d, *w);
  const P3 c = Along(f, *d, 0.05 * radius);
  DrawArrow3D(Along(c, *d, 0.3 * radius), c, Along(c, *w, 0.3 * radius), 1);
}

void DrawDuctFanSymbol(const CElemData& r) {
  const P3 p1 = Conn1(r), p2 = Conn2(r), p3 = Conn3(r), q = AxisPoint(r);
  const auto d = Dir(p1, p2);
  const auto u = Dir(p3, q);
  if (!d || !u) return;
  const double half = v3::Dist(p1, p2) / 2;
  const P3 m = v3::Mid(p1, p2);
  DrawSchemeCircle(m, half, *d, *u);
  Line(p1, p2);
  // The triangle's base crosses the axis towards the inlet, its tip lies short of the outlet.
  const P3 back = Mul(*d, -1);
  // For half = 100 the base lies 40 before the centre and reaches 69.3 to either side. The tip
  // stops 14 short of the outlet, a tenth of the 140 from the base to p2.
  const P3 c0 = Along(m, back, 0.8 * half * dt::SinD(30));
  const P3 c1 = Along(c0, *u, -0.8 * half * dt::CosD(30));
  const P3 c2 = Along(c0, *u, 0.8 * half * dt::CosD(30));
  const P3 tip = Along(p2, back, 0.1 * v3::Dist(c0, p2));
  Line(tip, c2);
  Line(tip, c1);
  Line(c2, c1);
}

void DrawSilencerSymbol(CElemData& r) {
  const P3 p1 = Conn1(r), p2 = Conn2(r), p3 = Conn3(r);
  const auto w = Dir(p1, p3);
  const auto d = Dir(p1, p2);
  if (!w || !d) return;
  const SilencerCode code = DecodeSilencerCode(r.variant);
  P3 e1 = p1, e2 = p2;
  if (code.variant != 0 && code.variant != 20) {
    // An off-axis body sits towards the side away from the third connection.
    const double shift = (r.conn3.width - r.conn1.width) / 2;
    // A 400 wide body on a 200 wide duct moves by 100, half the difference.
    e1 = Along(p1, *w, -shift);
    e2 = Along(p2, *w, -shift);
  }
  const double a3 = r.conn3.width, b3 = r.conn3.height;
  // The larger side of the body's section sets the drawn width, whichever way the section is
  // turned.
  const double h = std::max(a3, b3) / 2;
  Line(Along(e1, *w, h), Along(e1, *w, -h));
  Line(Along(e1, *w, -h), Along(e2, *w, -h));
  Line(Along(e2, *w, -h), Along(e2, *w, h));
  Line(Along(e2, *w, h), Along(e1, *w, h));
  const double l = r.length;
  const P3 c1 = Along(e1, *d, l / 4), c2 = Along(e1, *d, l / 2), c3 = Along(e1, *d, 3 * l / 4);
  // Baffles start from alternate walls at the quarter points. With h = 300 each is 200 long and
  // ends 100 from the body's axis.
  Line(Along(c1, *w, h), Along(c1, *w, h / 3));
  Line(Along(c2, *w, -h), Along(c2, *w, -h / 3));
  Line(Along(c3, *w, h / 3), Along(c3, *w, h));
  // Measured from p1 and not e1, so the point stays on the duct's axis when the body is shifted.
  SetAxisPoint(r, Along(p1, *d, l / 2));
}

}  // namespace vent
