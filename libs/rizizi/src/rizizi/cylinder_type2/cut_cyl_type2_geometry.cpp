/*
 * Computes the two cut curves of an obliquely cut pipe, for the side view and for the flat
 * development, and places the views on a sheet. Heights count from y = 0, the highest point of the
 * lower cut: for angles from 0 to below 90 the upper curve stays at h or above and the lower one
 * at zero or below. The curves are built from h and the angles alone; H enters only the method
 * calculation and the layout, so it must agree with them before the layout runs.
 */
#include "rizizi/cylinder_type2/cut_cyl_type2_geometry.h"

#include <algorithm>
#include <cmath>

#include "hostapi/geometry.h"
#include "rizizi/base/standard_scale.h"

namespace rizizi {

double UpperCut(const CutCylinder2& c, double theta) {
  return c.h + (1 - dt::CosD(c.C - 180 + theta)) * dt::TanD(c.A1) * c.D / 2;
}

double LowerCut(const CutCylinder2& c, double theta) {
  return -(1 - dt::CosD(c.C - 180 - c.GG + theta)) * dt::TanD(c.A2) * c.D / 2;
}

std::vector<dt::MathPoint> DevelopedCut(const CutCylinder2& c, double L, int N, bool lower) {
  if (N == 0) N = 1;
  std::vector<dt::MathPoint> points;
  for (int i = 0; i <= N; ++i) {
    const double theta = i * 360.0 / N;
    points.push_back({i * L / N, lower ? LowerCut(c, theta) : UpperCut(c, theta)});
  }
  return points;
}

bool CutsMeet(const CutCylinder2& c, double L, int N) {
  // Both polylines share their abscissae: they meet exactly where the gap between them closes.
  const auto upper = DevelopedCut(c, L, N, false);
  const auto lower = DevelopedCut(c, L, N, true);
  for (std::size_t i = 0; i < upper.size(); ++i) {
    if (upper[i].y - lower[i].y <= 0) return true;
  }
  return false;
}

void ApplyCylinderMethod(int method, CutCylinder2& c) {
  const double t1 = dt::TanD(c.A1), t2 = dt::TanD(c.A2);
  switch (method) {
    case 0:
      c.H = (t2 + t1) * c.D + c.h;
      break;
    case 1:
      c.h = c.H - (t2 + t1) * c.D;
      break;
    case 2:
      // Solves H = h + (tan A1 + tan A2) D for A2: D 100, A1 45, H 300 and h 150 give tan A2 =
      // 0.5, about 26.57 degrees. A zero D is replaced by 1 as the divisor.
      c.A2 = dt::AtanD((c.H - c.h - t1 * c.D) / (c.D == 0 ? 1 : c.D));
      break;
    default:
      break;
  }
}

dt::MathPoint CutCylPlanePoint(const CutCylinder2& c, double a, bool inner, bool lower) {
  const double A = lower ? c.A2 : c.A1;
  return {c.D / 2 - dt::CosD(a) * (c.D - 2 * c.S * (inner ? 1 : 0)) / 2,
          -(1 - dt::CosD(c.GG + a)) * dt::TanD(A) * c.D / 2};
}

namespace {

double Reduced(double x, double L) {
  // A length that is not positive has no positions to wrap into; fmod below keeps the sign of x,
  // hence the shift by L.
  if (!(L > 0)) return 0;
  x = std::fmod(x, L);
  return x < 0 ? x + L : x;
}

}  // namespace

// The lower curve is deepest where its cosine is -1, at theta = 360 - C + GG. With C 180 and GG
// 270 that is 450 degrees, or 1.25 L, wrapped to 0.25 L.
double DeepestX(const CutCylinder2& c, double L) { return c.A2 == 0 ? 0 : Reduced((360 - c.C + c.GG) / 360 * L, L); }

double HighestX(const CutCylinder2& c, double L) { return c.A1 == 0 ? 0 : Reduced((360 - c.C) / 360 * L, L); }

CutCyl2Layout LayoutCutCyl2(double W, double Hs, const CutCylinder2& c, double L) {
  CutCyl2Layout layout;
  const double tall = std::max(c.D, c.H);
  if (W < 0.0001) {
    layout.fits = true;
  } else {
    const double Wt = c.D + L, Vt = c.H + tall;
    const ScaleFit fit = FitStandardScale(W, Hs, Wt, Vt, 120, 130);
    if (!fit.fits) return layout;
    layout.fits = true;
    layout.scale = fit.scale;
    layout.x0 = fit.gapX / 2 + 50;
    layout.y0 = (c.D * dt::TanD(c.A2) + tall) * fit.scale + fit.gapY / 2 + 90;
  }
  const double s = layout.scale;
  // Model lengths are multiplied by the scale, while the fixed gaps between views are added
  // unscaled.
  layout.topX = layout.x0 + c.D / 2 * s;
  layout.topY = layout.y0 - (dt::TanD(c.A2) * c.D + c.D / 2) * s - 60;
  layout.aX = layout.x0 + (c.D / 2 + c.D) * s;
  layout.aY = layout.y0 - (c.H - c.h) * s - 50;
  layout.devX = layout.x0 + c.D * s + 50;
  layout.devY = layout.y0;
  return layout;
}

}  // namespace rizizi
