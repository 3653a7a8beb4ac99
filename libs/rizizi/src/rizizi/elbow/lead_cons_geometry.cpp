/*
 * Turns the elbow's diameter, bend radius and bend angle into the heights of one piece, its
 * unrolled joint curve and the place of its views. The joint angle feeds the heights, and the
 * inner height then starts the curve.
 */
#include "rizizi/elbow/lead_cons_geometry.h"

#include <cmath>
#include <numbers>

#include "rizizi/base/standard_scale.h"

namespace rizizi {
namespace {

double Rad(double deg) { return deg * std::numbers::pi / 180; }

}  // namespace

// Each half-sector takes one joint angle of the bend and each full sector two: A 90 and n 2 give
// 15, and 6 x 15 = 90.
double JointAngle(double A, int n) { return (A / 2) / (n + 1); }

PieceHeights JointHeights(double D, double R, double c, double b) {
  const double t = std::tan(Rad(c));
  return {(R - D / 2) * t + b, (R + D / 2) * t + b};
}

double DevelopmentHeight(double hIn, double D, double c, double B, int i, int m) {
  const double t = D / 2 * std::tan(Rad(c));
  return hIn + t * (1 - std::cos(Rad(180 - B + i * 360.0 / m)));
}

std::vector<dt::MathPoint> ElbowDevelopmentCurve(double Ld, double hIn, double D, double c, double B, int m) {
  // The step count divides both x and the angle, so it must be at least 1.
  if (m < 1) m = 1;
  std::vector<dt::MathPoint> curve;
  curve.reserve(static_cast<std::size_t>(m) + 1);
  for (int i = 0; i <= m; ++i) curve.push_back({i * Ld / m, DevelopmentHeight(hIn, D, c, B, i, m)});
  return curve;
}

ElbowLayout LayoutElbow(double W, double H, double D, double f, bool sector) {
  ElbowLayout layout;
  if (W < 0.0001) {
    layout.fits = true;
    return layout;
  }
  // The main view and the development stand side by side, hence one diameter plus one
  // circumference.
  const double w = D + std::numbers::pi * D;
  const double h = sector ? D + 2 * f : D + f;
  const ScaleFit fit = FitStandardScale(W, H, w, h, 90, 100);
  if (!fit.fits) return layout;
  const double scale = fit.scale;
  layout.fits = true;
  layout.scale = scale;
  layout.x0 = fit.gapX / 2 + 40;
  layout.y0 = fit.gapY / 2 + scale * D + 70 + (sector ? scale * 2 * f / 3 : 0);
  return layout;
}

}  // namespace rizizi
