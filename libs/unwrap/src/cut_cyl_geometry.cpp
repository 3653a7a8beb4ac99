/*
 * Computes the placement of the views on a sheet and the points of the development curve, from
 * plain numbers and without drawing anything.
 */
#include "cut_cyl_geometry.h"

#include <cmath>

#include "draft.h"
#include "hostapi/geometry.h"

namespace rizizi {

CutCylLayout LayoutCutCyl(double W, double Hs, double D, double L, double H) {
  CutCylLayout layout;
  if (W < 0.0001) {
    layout.fits = true;
    return layout;
  }
  // The first scale that leaves both gaps positive wins, so the order of kStandardScales matters.
  for (double s : kStandardScales) {
    const double gx = W - (D + L) * s - 120;
    const double gy = Hs - (H + D) * s - 90;
    if (gx > 0 && gy > 0) {
      layout.fits = true;
      layout.scale = s;
      layout.x0 = gx / 2 + 50;
      layout.y0 = gy / 2 + D * s + 70;
      return layout;
    }
  }
  return layout;
}

double CutHeight(double h, double a, double phiDeg) { return h + (1 - dt::CosD(phiDeg)) * a; }

std::vector<dt::MathPoint> DevelopmentCurve(double L, double h, double a, double B, int Qn) {
  std::vector<dt::MathPoint> points;
  if (Qn < 1) return points;
  points.reserve(static_cast<std::size_t>(Qn) + 1);
  // Qn steps need Qn + 1 points: the last lies a full turn after the first, at the same height.
  // With B = 180 the curve starts at h and peaks half way at h + 2a.
  for (int i = 0; i <= Qn; ++i) {
    const double phi = i * 360.0 / Qn + (180 - B);
    points.push_back({i * L / Qn, CutHeight(h, a, phi)});
  }
  return points;
}

}  // namespace rizizi
