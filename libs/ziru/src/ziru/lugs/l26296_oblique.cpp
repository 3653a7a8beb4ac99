#include <algorithm>
#include <cmath>
#include <numbers>

#include "ziru/lugs/l26296.h"
#include "ziru/lugs/x_scaled_canvas.h"
#include "ziru/draw/angles.h"

namespace ziru {
namespace {

// A 38° bevel's slope as the 30° view shows it; that view takes it for both groups.
constexpr double kApparentBevel = 21.33774;
// The pad is cut at the vessel's outline this far round from the lug.
constexpr double kOutlineTurn = 30;


void Seg(Canvas& c, double x1, double y1, double x2, double y2) { c.Line({x1, y1}, {x2, y2}, kStyleMain); }

}  // namespace

L26296::Oblique L26296::ObliqueOf(int view) const {
  const double c30 = std::cos(DegToRad(30)), c60 = std::cos(DegToRad(60));
  switch (view) {
    case 8: return {view, c60, c30, -c30 * r.L, -1, -1};
    case 1: return {view, c30, c60, c60 * r.L, 1, 1};
    default: return {view, c60, c30, 0, 1, -1};
  }
}

// Lengths along the lug are told as in the 300° view (outer end 0, wall −L) and turned by `dir` into
// each frame; widths and the ribs' thickness keep their side in every view.
void L26296::DrawOblique(Canvas& c, int view) const {
  const Oblique v = ObliqueOf(view);
  if (r.pad && v.view != 6) {
    DrawObliqueBehindPad(c, v);
    return;
  }
  const double f = BaseThickness(), hb = v.kw * r.B1 / 2.0;
  Seg(c, v.xo - hb, 0, v.xo + hb, 0);
  Seg(c, v.xo - hb, f, v.xo + hb, f);
  for (int a : {1, -1}) DrawObliqueHalf(c, v, a);
  if (r.pad) DrawObliquePad(c, v);
}

void L26296::DrawObliqueHalf(Canvas& c, const Oblique& v, int a) const {
  const double L = r.L, H = r.H, s = r.s, cc = r.c, f = BaseThickness(), alpha = Alpha();
  const bool bent = BentGroup();
  const double fp = bent ? 2 * s : f, bevel = 270 + v.dir * alpha;
  const double o = H - std::tan(DegToRad(90 - alpha)) * (L - cc);
  auto U = [&](double u) { return v.dir * u; };
  if (!bent) {
    XScaledCanvas side(c, v.xo + v.kw * a * r.B1 / 2.0, v.kl);
    Seg(side, U(-L), 0, U(0), 0);
    Seg(side, U(-L), f, U(0), f);
    Seg(side, U(-L), 0, U(-L), f);
    Seg(side, U(0), 0, U(0), f);
  } else {
    XScaledCanvas bend(c, v.xo + v.kw * a * r.B1 / 2.0, v.kw);
    bend.Arc({0, 2 * s, 2 * s, 2 * s, 0, 270, 270.0 + a * 90, a, kStyleMain});
    bend.Arc({0, 2 * s, s, s, 0, 270, 270.0 + a * 90, a, kStyleMain});
    if (a == -1) {
      const double xw = U(-L * v.kl / v.kw);
      Seg(bend, xw, 0, 0, 0);
      bend.Arc({xw, 2 * s, 2 * s, 2 * s, 0, 270, 180, -1, kStyleMain});
    }
  }
  XScaledCanvas rib(c, v.xo + v.kw * a * r.B2 / 2.0, v.kl);
  const double p = v.kw * a * s / v.kl;  // toward the rib's inner face, in frame units
  DrawCorner(&rib, U(cc - L), H, bevel, U(0), fp, 90, kStyleMain, nullptr, nullptr);
  DrawCorner(&rib, U(cc - L) - p, H, bevel, U(0) - p, fp, 90, kStyleMain, nullptr, nullptr);
  Seg(rib, U(0), o, U(0) - p, o);
  // The top over both faces, from the wall to the bevel's start.
  const auto [lo, hi] = std::minmax({U(-L), U(-L) - p, U(cc - L), U(cc - L) - p});
  Seg(rib, lo, H, hi, H);
  if (a == -1) {
    Seg(rib, U(-L), fp, U(-L), H);
    return;
  }
  // The inner face's wall edge. Where it stands behind the opposite rib, that rib's bevel (carried
  // into this frame) hides it below the bevel, and its flat top hides it whole.
  const double xw = U(-L) - p;
  const double edge = v.xo + v.dir * v.kl * -L + v.kw * (r.B2 / 2.0 - s);
  const double nearLo = v.xo + std::min(v.dir * v.kl * -L, 0.0) - v.kw * r.B2 / 2.0;
  const double nearHi = v.xo + std::max(v.dir * v.kl * -L, 0.0) - v.kw * (r.B2 / 2.0 - s);
  double bottom = fp;
  if (edge >= nearLo && edge <= nearHi) {
    double xi = 0, yi = 0;
    const bool meets =
        DrawCorner(nullptr, xw, H, 270, U(cc - L) + p - v.kw * r.B2 / v.kl, H, bevel, kCornerOnly, &xi, &yi);
    bottom = meets && yi < H ? std::max(yi, fp) : H;
  }
  if (bottom < H) Seg(rib, xw, H, xw, bottom);
}

std::pair<double, double> L26296::DrawPadNearSide(Canvas& c, const Oblique& v) const {
  const WallPoints w = Wall();
  const double hh = (double(r.Hp) - r.H) / 2, g = r.k / std::numbers::sqrt2, top = r.Hp - hh;
  const int a = v.padHalf;
  const double x4 = Project(v, w.p[4], a), x5 = Project(v, w.p[5], a);
  const double x6 = Project(v, w.p[6], a), x7 = Project(v, w.p[7], a);
  Seg(c, x6, g - hh, x6, top - g);
  Seg(c, x4, g - hh, x4, top - g);
  Seg(c, x6, top - g, x4, top - g);
  Seg(c, x6, g - hh, x4, g - hh);
  Seg(c, x4, top - g, x5, top);
  Seg(c, x6, top - g, x7, top);
  Seg(c, x4, g - hh, x5, -hh);
  Seg(c, x6, g - hh, x7, -hh);
  return {x4, x5};
}

void L26296::DrawPadCut(Canvas& c, const Oblique& v, double from) const {
  const double hh = (double(r.Hp) - r.H) / 2, top = r.Hp - hh, H = r.H;
  const double R = BearingRadius(), hw = HalfWidth(), yc = r.L + std::sqrt(std::max(0.0, R * R - hw * hw));
  const double phi = DegToRad(270 - v.padHalf * kOutlineTurn);
  const double x = Project(v, {R * std::cos(phi), yc + R * std::sin(phi)}, 1);
  Seg(c, x, -hh, x, 0);
  Seg(c, x, H, x, top);
  Seg(c, from, top, x, top);
  Seg(c, from, -hh, x, -hh);
}

// The 300° view's pad: its near side, then its far side, or its cut at the vessel's outline.
void L26296::DrawObliquePad(Canvas& c, const Oblique& v) const {
  const auto [x4, x5] = DrawPadNearSide(c, v);
  if (PadHalfAngle() >= kOutlineTurn) {
    DrawPadCut(c, v, x5);
    return;
  }
  const WallPoints w = Wall();
  const double hh = (double(r.Hp) - r.H) / 2, g = r.k / std::numbers::sqrt2, top = r.Hp - hh, H = r.H;
  const double f4 = Project(v, w.p[4], -v.padHalf), f5 = Project(v, w.p[5], -v.padHalf);
  Seg(c, f4, top - g, f5, top);
  Seg(c, f4, g - hh, f5, -hh);
  Seg(c, f4, top - g, f4, H);  // the lug hides the far edge between its base and its top
  Seg(c, f4, 0, f4, g - hh);
  Seg(c, x5, top, f5, top);
  Seg(c, x5, -hh, f5, -hh);
}

// The 30° and 120° views with the pad, drawn by the pad's half alone: the pad's near side, then of
// the lug only what the pad leaves visible, from the pad's projected edge to the outer end.
void L26296::DrawObliqueBehindPad(Canvas& c, const Oblique& v) const {
  const double L = r.L, H = r.H, cc = r.c, f = BaseThickness();
  const double fp = BentGroup() ? 2.0 * r.s : f, bevel = 270 + v.dir * Alpha();
  const double hh = (double(r.Hp) - r.H) / 2, top = r.Hp - hh, theta = PadHalfAngle();
  const auto [x4, x5] = DrawPadNearSide(c, v);
  double edge = x4;
  if (v.view == 8 && theta > kOutlineTurn) {
    edge = x5;
    Seg(c, edge, -hh, edge, top);
  }
  // The outer end's corner on this half, as the side face of the support part ends there.
  const double end = v.xo + v.kw * v.padHalf * r.B1 / 2.0;
  Seg(c, edge, 0, end, 0);
  if (!BentGroup()) {
    Seg(c, edge, f, end, f);
    Seg(c, end, 0, end, f);
  }
  auto U = [&](double u) { return v.dir * u; };
  const double ribX = v.xo + v.kw * v.padHalf * r.B2 / 2.0;
  XScaledCanvas rib(c, ribX, v.kl);
  const double xlEdge = (edge - ribX) / v.kl;
  if (v.dir * xlEdge < cc - L) Seg(rib, xlEdge, H, U(cc - L), H);
  // Past the bevel's start in the 30° view the bevel starts at the pad's edge.
  const double delta = v.dir * (edge - (ribX + v.kl * U(cc - L)));
  if (v.view == 1 && delta > 0) {
    const double start = H - delta / std::tan(DegToRad(kApparentBevel));
    DrawCorner(&rib, xlEdge, start, bevel, U(0), fp, 90, kStyleMain, nullptr, nullptr);
  } else {
    DrawCorner(&rib, U(cc - L), H, bevel, U(0), fp, 90, kStyleMain, nullptr, nullptr);
  }
  if (v.view == 1 && theta > kOutlineTurn) DrawPadCut(c, v, x5);
}

}  // namespace ziru
