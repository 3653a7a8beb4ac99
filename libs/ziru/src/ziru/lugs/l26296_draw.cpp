/*
 * Draws the support lug from its record into a canvas, in front, side and top views; the oblique
 * views go to DrawOblique, and point marks come last when DrawingElement() is false. Nothing is
 * kept between calls: each view works its sizes out anew from r and the helpers. Wall() gives one
 * half's points in top view coordinates, and the views mirror them with a = ±1 or turn their y
 * into −x.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "ziru/lugs/l26296.h"
#include "ziru/draw/angles.h"

namespace ziru {
namespace {

// The hole is cut out locally: this far beyond its edge runs the break line.
constexpr double kLugCut = 5;
constexpr double kLugMarkHeight = 15;


void LL(Canvas& c, double x1, double y1, double x2, double y2, int style = kStyleMain) {
  c.Line({x1, y1}, {x2, y2}, style);
}

// One strip between the hole's edge and the break line, as a hatch boundary.
void LugStrip(Canvas& c, double edge, double cut, double f) {
  LL(c, edge, 0, cut, 0);
  LL(c, cut, f, edge, f);
  LL(c, edge, f, edge, 0);
  // This fourth side takes the same x and height range that LugHoleCut gives DrawBreakLine, so the
  // hatch ends at the break line.
  c.Polyline(BreakLinePoints(cut, 0, f), kStyleMain);
}

// The hole cut locally: its edges, the break lines and the hatched strips between them, about x0.
void LugHoleCut(Canvas& c, double x0, double d, double f, double angle, double step) {
  // With x0 = 0 and d = 20 the hole's edges stand at ±10 and the break lines at ±15.
  for (int a : {1, -1}) {
    LL(c, x0 + a * d / 2, f, x0 + a * d / 2, 0);
    DrawBreakLine(c, x0 + a * (d / 2 + kLugCut), 0, f, kStyleBreak);
  }
  c.BeginHatch(angle, step);
  for (int a : {1, -1}) LugStrip(c, x0 + a * d / 2, x0 + a * (d / 2 + kLugCut), f);
  c.EndHatch();
}

}  // namespace

void L26296::Draw(Canvas& canvas, int view) const {
  switch (view) {
    case 0: DrawMain(canvas); break;
    case 4: DrawLeft(canvas); break;
    case 2: DrawTop(canvas); break;
    case 1:
    case 6:
    case 8: DrawOblique(canvas, view); break;
    // An unknown view returns here, so it gets no marks either.
    default: return;
  }
  if (!DrawingElement()) DrawMarks(canvas, view);
}

void L26296::DrawMain(Canvas& c) const {
  const bool bent = BentGroup();
  // fp is where the ribs' straight faces begin: above the bend in the bent group (s = 8 gives 16),
  // otherwise on top of the base.
  const double f = BaseThickness(), fp = bent ? 2.0 * r.s : f, H = r.H, s = r.s;
  // The height left at the outer end once the bevel has fallen over L − c: H = 150, L = 100, c =
  // 20 and Alpha() = 45 give 70.
  const double o = H - std::tan(DegToRad(90 - Alpha())) * (double(r.L) - r.c);
  // hh is the pad's overhang above and below the lug: Hp = 200 and H = 150 give 25, so the pad
  // spans −25 to 175.
  const double hh = (double(r.Hp) - r.H) / 2, g = r.k / std::numbers::sqrt2;
  const WallPoints w = Wall();
  LL(c, -r.B1 / 2.0, 0, r.B1 / 2.0, 0);
  if (bent) LL(c, -r.B1 / 2.0, s, r.B1 / 2.0, s);
  else LL(c, -r.B1 / 2.0, fp, r.B1 / 2.0, fp);
  for (int a : {1, -1}) {
    const double xo = a * r.B2 / 2.0, xi = a * (r.B2 / 2.0 - s);
    LL(c, xo, fp, xo, H);
    LL(c, xi, fp, xi, H);
    LL(c, xo, H, xi, H);
    LL(c, xo, o, xi, o);
    if (bent) {
      // With B2 = 120 and s = 8 the centre is at 44, and the outer arc of radius 16 ends at x =
      // 60, y = 16, just where the rib's outer line starts.
      const double xc = a * (r.B2 / 2.0 - 2 * s);
      c.Arc({xc, 2 * s, 2 * s, 2 * s, 0, 270, 270.0 + a * 90, a, kStyleMain});
      c.Arc({xc, 2 * s, s, s, 0, 270, 270.0 + a * 90, a, kStyleMain});
    } else {
      LL(c, a * r.B1 / 2.0, fp, a * r.B1 / 2.0, 0);
    }
    if (r.pad) {
      const double x4 = a * w.p[4].x, x5 = a * w.p[5].x;
      LL(c, x4, g - hh, x4, r.Hp - hh - g);
      LL(c, x5, r.Hp - hh, x4, r.Hp - hh - g);
      LL(c, x5, -hh, x4, g - hh);
    }
  }
  if (r.pad) {
    LL(c, -w.p[5].x, r.Hp - hh, w.p[5].x, r.Hp - hh);
    LL(c, -w.p[5].x, -hh, w.p[5].x, -hh);
  }
  LugHoleCut(c, 0, r.d, f, r.hatchAngle, r.hatchStep);
  if (GetAxis()) LL(c, 0, -2, 0, f + 2, kStyleAxis);
}

void L26296::DrawLeft(Canvas& c) const {
  const bool bent = BentGroup();
  const double L = r.L, H = r.H, f = BaseThickness(), e = r.e, d = r.d;
  LL(c, -L, 0, 0, 0);
  LL(c, -L, 0, -L, H);
  LL(c, -L, H, r.c - L, H);
  // The bevel meets the vertical through x = 0 at the height DrawMain calls o.
  DrawCorner(&c, r.c - L, H, 270 + Alpha(), 0, 0, 90, kStyleMain, nullptr, nullptr);
  if (bent) LL(c, -e - d / 2 - kLugCut, f, -e + d / 2 + kLugCut, f);
  else LL(c, -L, f, 0, f);
  LugHoleCut(c, -e, d, f, r.hatchAngle, r.hatchStep);
  if (r.pad) {
    const WallPoints w = Wall();
    const double hh = (double(r.Hp) - r.H) / 2, g = r.k / std::numbers::sqrt2, top = r.Hp - hh;
    const double y0 = w.p[0].y, y4 = w.p[4].y, y5 = w.p[5].y, y6 = w.p[6].y, y7 = w.p[7].y;
    // The height the bevel has lost where it passes p[0]. With L = 100, c = 20, y0 = 70 and
    // Alpha() = 45 it is 10, so the pad's edge shows only down to H − 10; within the flat top it
    // is 0.
    const double C = L - y0 > r.c ? std::tan(DegToRad(90 - Alpha())) * ((L - y0) - r.c) : 0;
    LL(c, -y0, top, -y0, H - C);
    LL(c, -y0, 0, -y0, -hh);
    LL(c, -y6, g - hh, -y6, top - g);
    LL(c, -y4, g - hh, -y4, top - g);
    LL(c, -y7, top, -y0, top);
    LL(c, -y7, -hh, -y0, -hh);
    LL(c, -y7, top, -y6, top - g);
    LL(c, -y5, top, -y4, top - g);
    LL(c, -y7, -hh, -y6, g - hh);
    LL(c, -y5, -hh, -y4, g - hh);
    LL(c, -y6, top - g, -y4, top - g);
    LL(c, -y6, g - hh, -y4, g - hh);
  }
  if (GetAxis()) LL(c, -e, -2, -e, f + 2, kStyleAxis);
}

void L26296::DrawTop(Canvas& c) const {
  const WallPoints w = Wall();
  const double R = BearingRadius(), hw = HalfWidth();
  // Puts the vessel's axis so that the circle of radius R passes through (±hw, L): R = 500 and hw
  // = 300 give L + 400. The clamp keeps the root real when hw exceeds R.
  const double yc = r.L + std::sqrt(std::max(0.0, R * R - hw * hw));
  c.Circle({0, r.e}, r.d / 2.0, kStyleMain);
  LL(c, hw, 0, -hw, 0);
  // The wall (or the pad's face and the wall under it): arcs about the vessel's axis through the
  // middle point, from the right point to its mirror image.
  auto wallArc = [&](Pt p, double radius) {
    // The centre lies beyond the wall, so the near side runs from right to left with falling
    // angles, hence direction −1.
    c.CircArc({{0, yc}, radius, p, {-p.x, p.y}, -1, kStyleMain});
  };
  if (r.pad) {
    // The axis is at the greater y, so the larger radius is the face nearer the lug.
    wallArc(w.p[4], R);
    wallArc(w.p[6], R - r.S);
  } else {
    wallArc(w.p[1], R);
  }
  for (int a : {1, -1}) {
    if (!BentGroup()) LL(c, a * hw, 0, a * hw, r.L);
    LL(c, a * r.B2 / 2.0, 0, a * w.p[2].x, w.p[2].y);
    LL(c, a * (r.B2 / 2.0 - r.s), 0, a * w.p[3].x, w.p[3].y);
    LL(c, a * r.B2 / 2.0, double(r.L) - r.c, a * (r.B2 / 2.0 - r.s), double(r.L) - r.c);
    if (r.pad) {
      LL(c, a * w.p[4].x, w.p[4].y, a * w.p[6].x, w.p[6].y);
      LL(c, a * w.p[5].x, w.p[5].y, a * w.p[7].x, w.p[7].y);
    }
  }
  if (!GetAxis()) return;
  LL(c, 0, -2, 0, WallY() + 2, kStyleAxis);
  LL(c, -r.d / 2.0 - 2, r.e, r.d / 2.0 + 2, r.e, kStyleAxis);
}

void L26296::DrawMarks(Canvas& c, int view) const {
  const double c30 = std::cos(DegToRad(30)), c60 = std::cos(DegToRad(60));
  auto mark = [&](Pt p, Pt label, const char* text) {
    c.PointMark(p, kStylePointMark);
    c.Text(label, kLugMarkHeight, text);
  };
  const double H = r.H, e = r.e, L = r.L, cc = r.c;
  switch (view) {
    case 0:
      mark({0, 0}, {-23, -20}, "1");
      mark({0, H}, {-20, H + 10}, "2");
      break;
    case 4:
      mark({-e, 0}, {23 - e, -20}, "1");
      mark({cc - L, H}, {cc - L + 20, H + 10}, "2");
      break;
    case 2: mark({0, WallY()}, {15, WallY() + 10}, "1"); break;
    // The oblique marks repeat the frames of ObliqueOf, xo − dir·kl·e, and must change with them:
    // in view 1, L = 100 and e = 40 give 30.
    case 6: mark({-c30 * e, 0}, {15 - c30 * e, -17}, "1"); break;
    case 8: mark({c30 * (e - L), 0}, {c30 * (e - L) - 20, -17}, "1"); break;
    case 1: mark({c60 * (L - e), 0}, {c60 * (L - e) + 20, -27}, "1"); break;
    default: break;
  }
}

}  // namespace ziru
