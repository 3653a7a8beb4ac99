/*
 * Computes the numbers behind the cone drawings and keeps no state between calls. Neutral or
 * layout diameters go into DevelopFrustum, and the resulting pattern either gets drawn or goes to
 * LayoutFrustum, which picks a scale and the origins of both views. The method functions fill in
 * the one size that the form derives from the others, and ChainAlongArc places the chain dimension
 * stations.
 */
#include "rizizi/cone/cone_geometry.h"

#include <cmath>

#include "hostapi/geometry.h"
#include "rizizi/base/standard_scale.h"

namespace rizizi {

FrustumPattern DevelopFrustum(double Dn, double dn, double H) {
  FrustumPattern p;
  const double run = (Dn - dn) / 2;
  p.L = std::sqrt(run * run + H * H);
  const double diff = Dn - dn;
  // Similar triangles extend the generatrix to the apex, and theta makes the outer arc of 2 theta
  // as long as the base circle. For Dn = 12, dn = 6, H = 4: L = 5, R = 12 * 5 / 6 = 10, theta = 90
  // * 12 / 10 = 108 and r = 5.
  p.R = Dn * p.L / (diff == 0 ? 1 : diff);
  p.theta = 90 * Dn / (p.R == 0 ? 1 : p.R);
  p.r = p.R - p.L;
  return p;
}

FrustumPattern DevelopFrustumSector(double Dn, double dn, double H, bool sector, double C) {
  FrustumPattern p = DevelopFrustum(Dn, dn, H);
  if (sector) p.theta *= C / 360;
  return p;
}

double LayoutDiameter(double diameter, double k, double S, double c, bool external) {
  if (c == 0) c = 1;
  return external ? diameter - 2 * S / c + 2 * k * S / c : diameter + 2 * k * S / c;
}

double NeutralDiameter(double diameter, double k, double S, double alpha, bool external) {
  const double across = S * dt::CosD(alpha);
  return external ? diameter - 2 * (1 - k) * across : diameter + 2 * k * across;
}

FrustumLayout LayoutFrustum(double W, double Hs, double Dpp, const FrustumPattern& f, double S, double c) {
  FrustumLayout layout;
  if (c == 0) c = 1;
  const double sinT = dt::SinD(f.theta);
  // Without a sheet width the scale stays 1 and the main view's origin 0, but the development is
  // still offset beside it.
  if (W < 0.0001) {
    layout.fits = true;
  } else {
    const double width = 2 * f.R * sinT + Dpp;
    const double height = 2 * (f.R - dt::CosD(f.theta) * (f.R - f.L));
    const ScaleFit fit = FitStandardScale(W, Hs, width, height, 100, 40);
    if (!fit.fits) return layout;
    layout.fits = true;
    layout.scale = fit.scale;
    layout.x0 = fit.gapX / 2 + Dpp / 2 * fit.scale + 30;
    layout.y0 = 0.75 * Hs - height * fit.scale / 2;
  }
  const double s = layout.scale;
  layout.devX = (f.R * sinT + Dpp / 2 + S / c) * s + layout.x0 + 20;
  layout.devY = f.R * s + layout.y0;
  return layout;
}

void ApplyFrustumMethod(int method, FrustumSizes& z) {
  const double tanA = dt::TanD(z.A / 2);
  switch (method) {
    case 0: {
      const double twoH = 2 * z.H == 0 ? 1 : 2 * z.H;
      // For D = 3000, d = 1500 and H = 3000 the tangent is 1500 / 6000 = 0.25, which gives a full
      // angle of about 28.07 degrees.
      z.A = 2 * dt::AtanD((z.D - z.d) / twoH);
      break;
    }
    case 1:
      z.d = z.D - 2 * z.H * tanA;
      break;
    case 2: {
      const double twoTan = 2 * tanA == 0 ? 1 : 2 * tanA;
      z.H = (z.D - z.d) / twoTan;
      break;
    }
    case 3:
      z.D = 2 * z.H * tanA + z.d;
      break;
    default:
      break;
  }
}

double SolveConeHalfAngle(double D, double H, double S) {
  auto f = [&](double a) { return S * dt::CosD(a) + H * dt::TanD(a) - D / 2; };
  if (f(45) <= 0.000001) return 45;
  // f(45) > 0; a root below needs f(0) = S - D/2 below it.
  double lo = 0, hi = 45;
  // The bracket needs a sign change: f is positive at 45 here, so a value at 0 that is not
  // negative means the search cannot start.
  if (f(lo) >= 0) return -1;
  // Newton from 45 degrees as the form's iteration does (reaching the root nearest below 45), kept
  // inside the bracket and with the derivative per degree; bisection where Newton would leave it.
  const double perDegree = M_PI / 180;
  double a = 45;
  for (int i = 0; i < 200; ++i) {
    const double fa = f(a);
    if (std::fabs(fa) <= 1e-10) break;
    if (fa > 0)
      hi = a;
    else
      lo = a;
    const double c = dt::CosD(a);
    const double slope = (H / (c * c) - S * dt::SinD(a)) * perDegree;
    double next = slope > 0 ? a - fa / slope : (lo + hi) / 2;
    // Written as a negation so that a NaN step also falls back to the middle of the bracket.
    if (!(next > lo && next < hi)) next = (lo + hi) / 2;
    if (std::fabs(next - a) < 1e-12) {
      a = next;
      break;
    }
    a = next;
  }
  return a;
}

void ApplyConeMethod(int method, ConeSizes& z) {
  const double alpha = z.A / 2;
  switch (method) {
    case 0: {
      const double a = SolveConeHalfAngle(z.D, z.H, z.S);
      // Without a root the angle stays: no cone of this wall fits the base.
      if (a >= 0) z.A = 2 * a;
      break;
    }
    case 1:
      z.D = 2 * (z.S * dt::CosD(alpha) + z.H * dt::TanD(alpha));
      break;
    case 2: {
      const double t = dt::TanD(alpha);
      z.H = (z.D / 2 - z.S * dt::CosD(alpha)) / (t == 0 ? 1 : t);
      break;
    }
    default:
      break;
  }
}

ArcChain ChainAlongArc(int n, double t, double rho, double X) {
  ArcChain chain;
  // The cast drops the fraction, so a chain that ends within 1 of the half chord counts as ending
  // on it. With n = 5 and t = 100, X = 500.4 gives four stations and no total; X = 550 gives five
  // and a total.
  const int m = std::abs(static_cast<int>(n * t - X));
  chain.total = m != 0;
  chain.steps = m == 0 ? n - 1 : n;
  for (int j = 1; j <= chain.steps; ++j) {
    const double x = j * t;
    // Past the radius there is no point on the arc, so x can hold fewer stations than steps.
    if (rho * rho - x * x < 0) break;
    chain.x.push_back(x);
  }
  return chain;
}

}  // namespace rizizi
