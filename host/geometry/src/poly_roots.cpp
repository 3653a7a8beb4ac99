/*
 * Finds real polynomial roots inside an interval. The cubic solver splits the interval at the
 * derivative's roots, supplied by the quadratic solver, and then bisects the stretches where the
 * sign changes.
 */
#include "poly_roots.h"

#include <algorithm>
#include <cmath>

namespace geom::detail {

void QuadraticRootsIn(double a, double b, double c, double lo, double hi, std::vector<double>& out) {
  const double scale = std::max({std::abs(a), std::abs(b), std::abs(c)});
  if (scale == 0) return;
  double r[2];
  int n = 0;
  // Without a square term the equation is linear; if b is negligible too, there is no root to
  // report.
  if (std::abs(c) <= 1e-14 * scale) {
    if (std::abs(b) > 1e-14 * scale) r[n++] = -a / b;
  } else {
    const double disc = b * b - 4 * a * c;
    if (disc >= 0) {
      // The stable pair of formulas: no cancellation in either root.
      const double q = -0.5 * (b + std::copysign(std::sqrt(disc), b));
      r[n++] = q / c;
      // The roots multiply to a / c, which gives the second from q. q is zero just for a double
      // root at 0, already stored.
      if (q != 0) r[n++] = a / q;
    }
  }
  std::sort(r, r + n);
  for (int i = 0; i < n; ++i)
    if (r[i] > lo && r[i] < hi && (out.empty() || out.back() != r[i])) out.push_back(r[i]);
}

void CubicRootsIn(double f0, double f1, double f2, double f3, double lo, double hi, double vtol,
                  std::vector<double>& out) {
  auto f = [&](double u) { return f0 + (f1 + (f2 + f3 * u) * u) * u; };
  std::vector<double> breaks{lo};
  // For u^3 - u on [0, 2] the breaks are 0, 0.577 and 2, and the roots found are 0 and 1.
  QuadraticRootsIn(f1, 2 * f2, 3 * f3, lo, hi, breaks);
  breaks.push_back(hi);
  for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
    double p = breaks[i];
    double q = breaks[i + 1];
    double fp = f(p);
    const double fq = f(q);
    if (std::abs(fp) <= vtol) {
      if (out.empty() || out.back() != p) out.push_back(p);
      continue;
    }
    // A root at q is left to the next interval or to the final check at hi, so it is not reported
    // twice.
    if (std::abs(fq) <= vtol || (fp > 0) == (fq > 0)) continue;
    // f is monotone on [p, q] and changes sign: bisect to full precision.
    for (int it = 0; it < 200 && q - p > 0; ++it) {
      const double m = 0.5 * (p + q);
      // No double lies between p and q any more.
      if (m <= p || m >= q) break;
      const double fm = f(m);
      if ((fm > 0) == (fp > 0)) {
        p = m;
        fp = fm;
      } else {
        q = m;
      }
    }
    out.push_back(0.5 * (p + q));
  }
  if (std::abs(f(hi)) <= vtol && (out.empty() || out.back() != hi)) out.push_back(hi);
}

}  // namespace geom::detail
