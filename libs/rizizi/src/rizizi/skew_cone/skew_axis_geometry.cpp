/*
 * Computes the flat pattern of a skew frustum and the places of its views, without drawing
 * anything. SkewConeDevelopment reduces the cone to its neutral radii, then lays triangles side by
 * side from the generatrix opposite the seam, once for each half, and joins the halves into two
 * contours. Every triangle side is a true length from SkewGeneratrixLength or a fixed share of a
 * circumference. LayoutSkewAxis and MeasureSkewPattern read the finished contours and fall back to
 * defaults or 0 when the pattern was not built.
 */
#include "rizizi/skew_cone/skew_axis_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "hostapi/geometry.h"
#include "rizizi/base/standard_scale.h"

namespace rizizi {
namespace {

double OneIfZero(double v) { return v == 0 ? 1 : v; }

// Signed turn (degrees, in (-180, 180]) from direction u to direction v.
double Turn(dt::MathPoint u, dt::MathPoint v) {
  // The cross product gives the sine part and the dot product the cosine part, so neither vector
  // needs unit length.
  return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y) * 180 / std::numbers::pi;
}

dt::MathPoint Minus(dt::MathPoint a, dt::MathPoint b) { return {a.x - b.x, a.y - b.y}; }

// The next base point: of the two crossings, the one seen from the top point T turned
// counter-clockwise from the previous base point.
bool NextBase(dt::MathPoint prev, double b, dt::MathPoint T, double generatrix, dt::MathPoint& out) {
  dt::MathPoint s[2];
  const int n = dt::IntersectCirCir(prev.x, prev.y, b, T.x, T.y, generatrix, s);
  if (n == 0) return false;
  // Both vectors run towards T; reversing both leaves the turn between them unchanged. A single
  // crossing is taken without a test.
  out = n == 1 || Turn(Minus(T, prev), Minus(T, s[0])) > 0 ? s[0] : s[1];
  return true;
}

// The next top point: of the two crossings, the one seen from the base point B turned clockwise from
// the previous top point.
bool NextTop(dt::MathPoint B, double diagonal, dt::MathPoint prev, double a, dt::MathPoint& out) {
  dt::MathPoint s[2];
  const int n = dt::IntersectCirCir(B.x, B.y, diagonal, prev.x, prev.y, a, s);
  if (n == 0) return false;
  out = n == 1 || Turn(Minus(prev, B), Minus(s[0], B)) < 0 ? s[0] : s[1];
  return true;
}

// One half of the pattern built in the unmirrored frame, stored with x times dir.
bool SkewConeHalf(std::vector<dt::MathPoint>& top, std::vector<dt::MathPoint>& bottom, int dir, int N, double P,
                  double X, double Q, double H, double step, double B) {
  // The full arc share serves as the straight side of each triangle, so a contour's N segments add
  // up to the whole neutral circumference, 2 pi P at the base and 2 pi Q at the top.
  const double b = 2 * std::numbers::pi * P / N;
  const double a = 2 * std::numbers::pi * Q / N;
  auto L = [&](int i, int j) { return SkewGeneratrixLength(P, X, Q, H, step, i, j, dir, B); };
  std::vector<dt::MathPoint> T{{0, L(0, 0)}}, Bs{{0, 0}};
  dt::MathPoint s[2];
  const int n = dt::IntersectCirCir(0, 0, L(0, 1), T[0].x, T[0].y, a, s);
  if (n == 0) return false;
  // No earlier top point exists to turn from, so the crossing with the larger x starts the half
  // towards +x.
  T.push_back(n == 2 && s[1].x > s[0].x ? s[1] : s[0]);
  const int half = N / 2;
  // The top runs one point ahead: T[i] fixes Bs[i], which then fixes T[i + 1]. With N = 20, half
  // is 10 and the loop ends with 11 top and 10 base points; the step after it adds the last base
  // point on the seam.
  for (int i = 1; i < half; ++i) {
    dt::MathPoint next{};
    if (!NextBase(Bs[i - 1], b, T[i], L(i, 0), next)) return false;
    Bs.push_back(next);
    if (!NextTop(Bs[i], L(i, 1), T[i], a, next)) return false;
    T.push_back(next);
  }
  dt::MathPoint last{};
  if (!NextBase(Bs[half - 1], b, T[half], L(half, 0), last)) return false;
  Bs.push_back(last);
  // The outputs are filled only after every circle has met, so a failed half leaves them
  // untouched.
  for (const auto& p : T) top.push_back({p.x * dir, p.y});
  for (const auto& p : Bs) bottom.push_back({p.x * dir, p.y});
  return true;
}

}  // namespace

NeutralRadii SkewNeutralRadii(const SkewAxisCone& c) {
  const double t = (1 - c.k) * c.S;
  // The horizontal runs of the two outermost generatrices. For D 820, d 620, X 200 and H 700 they
  // are 100 and 300, which puts the sides 8.13 and 23.2 degrees off vertical. A vertical side has
  // run 0, replaced by 1 to keep the division defined.
  const double eR = OneIfZero(c.d / 2 + c.X - c.D / 2);
  const double eL = OneIfZero(c.D / 2 + c.X - c.d / 2);
  const double phiR = 90 - dt::AtanD(c.H / eR);
  const double phiL = 90 - dt::AtanD(c.H / eL);
  const double oR = std::fabs(t / OneIfZero(dt::CosD(phiR)));
  const double oL = std::fabs(t / OneIfZero(dt::CosD(phiL)));
  return {(c.D - oR - oL) / 2, (c.d - oR - oL) / 2};
}

int EvenSteps(int N) {
  if (N < 2) return 2;
  return N % 2 == 0 ? N : N + 1;
}

double SkewGeneratrixLength(double P, double X, double Q, double H, double step, int i, int j, int dir, double B) {
  const double phi = i * step + dir * B;
  const double psi = (i + j) * step + dir * B;
  const double dx = P * dt::CosD(phi) + X - Q * dt::CosD(psi);
  const double dy = P * dt::SinD(phi) - Q * dt::SinD(psi);
  return std::sqrt(dx * dx + dy * dy + H * H);
}

SkewAxisPattern SkewConeDevelopment(const SkewAxisCone& c) {
  SkewAxisPattern pattern;
  const int N = EvenSteps(c.N);
  pattern.N = N;
  const NeutralRadii r = SkewNeutralRadii(c);
  // Written as negated comparisons so that NaN is refused as well.
  if (!(r.P > 0) || !(r.Q > 0) || !(c.H > 0)) return pattern;
  const double step = 360.0 / N;
  std::vector<dt::MathPoint> topMinus, bottomMinus, topPlus, bottomPlus;
  if (!SkewConeHalf(topPlus, bottomPlus, 1, N, r.P, c.X, r.Q, c.H, step, c.B) ||
      !SkewConeHalf(topMinus, bottomMinus, -1, N, r.P, c.X, r.Q, c.H, step, c.B)) {
    return pattern;
  }
  // The -1 half is reversed to run from its seam end to x = 0. Both halves hold the same point
  // there, since L(0, 0) does not depend on the sign of B, so the +1 half is added without its
  // first point.
  pattern.top.assign(topMinus.rbegin(), topMinus.rend());
  pattern.top.insert(pattern.top.end(), topPlus.begin() + 1, topPlus.end());
  pattern.bottom.assign(bottomMinus.rbegin(), bottomMinus.rend());
  pattern.bottom.insert(pattern.bottom.end(), bottomPlus.begin() + 1, bottomPlus.end());
  pattern.built = true;
  return pattern;
}

double SkewGeneratrixSlope(const SkewAxisCone& c, double a) {
  // Positive where the side leans outwards as it rises: with the dimensions above, +8.13 degrees
  // at a = 0 and -23.2 at a = 180.
  return dt::AtanD(((c.d - c.D) / 2 + c.X * dt::CosD(a)) / OneIfZero(c.H));
}

double MeasureSkewPattern(const SkewAxisPattern& p, int kind) {
  if (!p.built) return 0;
  const std::vector<dt::MathPoint>& contour = kind == 0 || kind == 2 ? p.top : p.bottom;
  if (kind <= 1) return std::fabs(contour.back().x - contour.front().x);
  double length = 0;
  for (std::size_t i = 1; i < contour.size(); ++i) {
    length += std::hypot(contour[i].x - contour[i - 1].x, contour[i].y - contour[i - 1].y);
  }
  return length;
}

SkewAxisLayout LayoutSkewAxis(double W, double Hs, const SkewAxisCone& c, const SkewAxisPattern& p) {
  SkewAxisLayout layout;
  if (!p.built) return layout;
  double xmin = 0, highest = p.top.front().y;
  for (const auto& q : p.top) {
    xmin = std::min(xmin, q.x);
    highest = std::max(highest, q.y);
  }
  for (const auto& q : p.bottom) xmin = std::min(xmin, q.x);
  const double reach = c.D / 2 + c.X + c.d / 2;
  const double w0 = reach > c.D ? reach : c.D;
  // The main view and the development stand side by side; the latter's width is taken as twice its
  // reach to the left of x = 0.
  const double Wt = w0 + 2 * std::fabs(xmin), Vt = 2 * highest;
  // With no sheet width the layout counts as fitting, at scale 1 with the main view's origin at 0.
  if (W < 0.0001) {
    layout.fits = true;
  } else {
    const ScaleFit fit = FitStandardScale(W, Hs, Wt, Vt, 160, 130);
    if (!fit.fits) return layout;
    layout.fits = true;
    layout.scale = fit.scale;
    // The origin is the base centre, so half the base is added: at scale 0.1, D 820 adds 41.
    layout.x0 = fit.gapX / 2 + c.D / 2 * fit.scale + 30;
    layout.y0 = Hs / 2;
  }
  const double s = layout.scale;
  layout.topX = layout.x0;
  layout.topY = layout.y0 - c.D / 2 * s - 40;
  // Puts the leftmost pattern point 20 right of the top circle's right edge in the main view.
  layout.devX = (std::fabs(xmin) + c.X + c.d / 2) * s + layout.x0 + 20;
  layout.devY = layout.y0;
  return layout;
}

}  // namespace rizizi
