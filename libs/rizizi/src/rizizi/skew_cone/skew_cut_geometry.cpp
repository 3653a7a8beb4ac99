/*
 * Solves the oblique cut of a cone in closed form and places its three views. The distance from
 * the apex to the cut along a generatrix feeds the main view points, the plan and the developed
 * edge alike, so they agree with one another. The plan and the main view work on the outer cone,
 * the development on the neutral one. These points follow from H1 and C without reading H2, so
 * ApplySkewMethod has to make the three agree beforehand.
 */
#include "rizizi/skew_cone/skew_cut_geometry.h"

#include <cmath>

#include "hostapi/geometry.h"
#include "rizizi/base/standard_scale.h"

namespace rizizi {
namespace {

double CutOneIfZero(double v) { return v == 0 ? 1 : v; }

}  // namespace

double SkewCutDistance(double l1, double alpha, double C, double phi) {
  const double t = dt::TanD(alpha), s = dt::SinD(C), c = dt::CosD(C);
  // At phi = 0 the fraction is 1 and gives l1 back; with tan(alpha) = 0.5 and C = 45 it gives l1 /
  // 3 at phi = 180.
  return l1 * (s - c * t) / CutOneIfZero(s - dt::CosD(phi) * c * t);
}

SkewOuterCone OuterCone(const SkewCutCone& k) {
  SkewOuterCone o;
  const double t = dt::TanD(k.alpha);
  o.R = k.D / 2;
  o.Hc = k.D / CutOneIfZero(2 * t);
  o.L = std::hypot(o.R, o.Hc);
  // The root equals 1 / cos(alpha) and turns a height below the apex into a length along the
  // generatrix.
  o.l1 = (o.Hc - k.H1) * std::sqrt(1 + t * t);
  return o;
}

SkewMainPoints MainViewPoints(const SkewCutCone& k) {
  const SkewOuterCone o = OuterCone(k);
  const double sa = dt::SinD(k.alpha), ca = dt::CosD(k.alpha);
  const double right = SkewCutDistance(o.l1, k.alpha, k.C, 180);
  SkewMainPoints m;
  m.PL = {-o.l1 * sa, (o.L - o.l1) * ca};
  m.PR = {right * sa, (o.L - right) * ca};
  // Follows the cut line from the right cut point back to the axis; its slope is cot(C).
  m.axisCut = (o.L - right) * ca - dt::CosD(k.C) * right * sa / CutOneIfZero(dt::SinD(k.C));
  return m;
}

SkewNeutralCone NeutralCone(const SkewCutCone& k, double S, double kf) {
  SkewNeutralCone n;
  const double t = dt::TanD(k.alpha);
  // The neutral layer lies (1 - kf) S inside the outer surface, square to the wall; dividing by
  // cos(alpha) makes that a horizontal step.
  n.Dn = k.D - 2 * (1 - kf) * S / CutOneIfZero(dt::CosD(k.alpha));
  n.Hc = n.Dn / CutOneIfZero(2 * t);
  n.H1 = k.H1 + (1 - kf) * S * dt::CosD(k.C) / CutOneIfZero(dt::CosD(90 - k.C + k.alpha));
  n.l1 = (n.Hc - n.H1) * std::sqrt(1 + t * t);
  n.L = std::hypot(n.Dn / 2, n.Hc);
  // The whole pattern spans 360 (Dn / 2) / L, and this is half of it: Dn = L = 100 gives 90.
  n.theta = 90 * n.Dn / CutOneIfZero(n.L);
  return n;
}

std::vector<dt::MathPoint> DevelopCutEdge(const SkewNeutralCone& n, const SkewCutCone& k, int N, double B) {
  if (N == 0) N = 1;
  std::vector<dt::MathPoint> points;
  points.reserve(static_cast<std::size_t>(std::abs(N)) + 1);
  for (int i = 0; i <= N; ++i) {
    const double phi = i * 360.0 / N + 180 - B;
    // The pattern's angle runs from theta to -theta in N equal steps, odd N included.
    const double psi = n.theta - i * 2 * n.theta / N;
    const double rho = static_cast<float>(SkewCutDistance(n.l1, k.alpha, k.C, phi));
    points.push_back({-rho * dt::SinD(psi), -rho * dt::CosD(psi)});
  }
  return points;
}

std::vector<dt::MathPoint> CutPlan(const SkewCutCone& k, int N) {
  const int n = N == 0 ? 1 : N;
  const SkewOuterCone o = OuterCone(k);
  const double sa = dt::SinD(k.alpha);
  std::vector<double> angles;
  // N = 5 gives 0, 72 and 144, then the added 180: four points here, seven after mirroring.
  for (int i = 0; i <= N / 2; ++i) angles.push_back(i * 360.0 / n);
  // An odd count would miss the far end of the plan: it is the extreme point of the cut.
  if (angles.back() < 180) angles.push_back(180);
  std::vector<dt::MathPoint> half;
  for (double psi : angles) {
    // The view counts psi from the right, where the cone's own plan angle is 180, hence the half
    // turn.
    const double r = sa * SkewCutDistance(o.l1, k.alpha, k.C, psi + 180);
    half.push_back({r * dt::CosD(psi), r * dt::SinD(psi)});
  }
  std::vector<dt::MathPoint> plan = half;
  // Starting one before the last keeps the point at 180 from being doubled; ending at index 0
  // closes the run.
  for (int i = static_cast<int>(half.size()) - 2; i >= 0; --i) plan.push_back({half[i].x, -half[i].y});
  return plan;
}

bool ApplySkewMethod(int method, double e, SkewCutCone& k) {
  const double ta = dt::TanD(k.alpha);
  const double th = dt::TanD(90 - k.C);
  switch (method) {
    case 0:
      // The cut rises H2 - H1 over the horizontal run e - tan(alpha) (H1 + H2), and the other
      // methods solve the same relation. With tan(alpha) = 0.5, C = 45, e = 100 and H1 = 20,
      // method 1 gives H2 = 110 / 1.5 = 73.3.
      k.C = 90 - dt::AtanD((k.H2 - k.H1) / CutOneIfZero(e - ta * (k.H1 + k.H2)));
      return true;
    case 1: {
      const double den = ta * th + 1;
      if (std::fabs(den) < 1e-12) return false;
      k.H2 = (e * th - k.H1 * (ta * th - 1)) / den;
      return true;
    }
    case 2: {
      const double den = 1 - ta * th;
      if (std::fabs(den) < 1e-12) return false;
      k.H1 = (k.H2 * (ta * th + 1) - e * th) / den;
      return true;
    }
    default:
      return false;
  }
}

bool SkewCutFits(const SkewCutCone& k, double S, double kf, bool outerDiameter) {
  const double D2 = outerDiameter ? k.D - 2 * kf * S : k.D + 2 * kf * S;
  const double Hc2 = D2 / CutOneIfZero(2 * dt::TanD(k.alpha));
  // Negated conditions make a NaN fail the check.
  if (!(k.H1 <= k.H2) || !(k.H2 < Hc2) || !(k.C >= 0 && k.C <= 90) || !(k.C > k.alpha)) return false;
  const double sc = dt::SinD(k.C);
  const double wall = S * sc / CutOneIfZero(dt::SinD(k.C - k.alpha)) + S * sc / CutOneIfZero(dt::SinD(k.C + k.alpha));
  // Both sides are horizontal: the two wall widths in the cut against the run of the cut.
  return wall <= dt::TanD(k.C) * (k.H2 - k.H1);
}

SkewLayout LayoutSkewCut(double W, double Hs, const SkewCutCone& k, double S) {
  SkewLayout layout;
  const SkewOuterCone o = OuterCone(k);
  const double F = 180 * k.D / CutOneIfZero(o.L);
  // Without a sheet width the scale stays 1 and the main view's origin stays at zero.
  if (W < 0.0001) {
    layout.fits = true;
  } else {
    const double width = 2 * o.L * dt::SinD(F / 2) + k.D;
    const double height = 2 * (o.L - dt::CosD(F / 2) * (o.L - o.l1));
    const ScaleFit fit = FitStandardScale(W, Hs, width, height, 120, 20);
    if (!fit.fits) return layout;
    layout.fits = true;
    layout.scale = fit.scale;
    layout.x0 = fit.gapX / 2 + k.D / 2 * fit.scale + 30;
    layout.y0 = 0.8 * Hs - height * fit.scale / 2;
  }
  const double s = layout.scale;
  layout.topX = layout.x0;
  layout.topY = layout.y0 - k.D / 2 * s - 40;
  layout.devX = (o.L * dt::SinD(F / 2) + k.D / 2 + S) * s + 20 + layout.x0;
  layout.devY = o.L * dt::CosD(F / 4) * s + layout.y0;
  return layout;
}

}  // namespace rizizi
