/*
 * Finds the scale and main view origin for the sheet and computes the developed cut, where every
 * point's height comes from CutHeight.
 */
#include "rizizi/cylinder/cut_cyl_geometry.h"

#include <cmath>

#include "hostapi/geometry.h"
#include "rizizi/base/standard_scale.h"

namespace rizizi {

CutCylLayout LayoutCutCyl(double W, double Hs, double D, double L, double H) {
  CutCylLayout layout;
  if (W < 0.0001) {
    layout.fits = true;
    return layout;
  }
  const ScaleFit fit = FitStandardScale(W, Hs, D + L, H + D, 120, 90);
  if (!fit.fits) return layout;
  layout.fits = true;
  layout.scale = fit.scale;
  layout.x0 = fit.gapX / 2 + 50;
  // The top view hangs below this origin: its 40 mm gap and its diameter D * scale leave 30 mm
  // under it for dimensions.
  layout.y0 = fit.gapY / 2 + D * fit.scale + 70;
  return layout;
}

double CutHeight(double h, double a, double phiDeg) { return h + (1 - dt::CosD(phiDeg)) * a; }

std::vector<dt::MathPoint> DevelopmentCurve(double L, double h, double a, double B, int Qn) {
  std::vector<dt::MathPoint> points;
  if (Qn < 1) return points;
  points.reserve(static_cast<std::size_t>(Qn) + 1);
  for (int i = 0; i <= Qn; ++i) {
    // B = 180 starts the curve at angle 0, height h; B = 0 starts it at 180, height h + 2a. The
    // last point is a full turn on, so both seam edges match.
    const double phi = i * 360.0 / Qn + (180 - B);
    points.push_back({i * L / Qn, CutHeight(h, a, phi)});
  }
  return points;
}

}  // namespace rizizi
