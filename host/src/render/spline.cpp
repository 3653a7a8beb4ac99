/*
 * Turns points into a path of cubic Bézier curves that passes through them with continuous first
 * and second derivatives. SplineThrough takes chord length as the parameter, solves for the second
 * derivatives at the points, by SolveCyclic for a closed curve and SolveTridiagonal for an open
 * one, and converts each piece to control points.
 */
#include "render/spline.h"

#include <cmath>

namespace host::render {
namespace {

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }
Pt operator*(Pt a, double k) { return {a.x * k, a.y * k}; }

// Tridiagonal system a[i] x[i-1] + b[i] x[i] + c[i] x[i+1] = r[i] (a[0] and c[n-1] unused).
std::vector<Pt> SolveTridiagonal(const std::vector<double>& a, std::vector<double> b, const std::vector<double>& c,
                                 std::vector<Pt> r) {
  // Eliminates forwards, then substitutes backwards, without pivoting. The pivots must not be
  // zero, which SplineThrough's rows ensure: the diagonal is twice the sum of two positive
  // neighbours.
  const std::size_t n = b.size();
  for (std::size_t i = 1; i < n; ++i) {
    const double m = a[i] / b[i - 1];
    b[i] -= m * c[i - 1];
    r[i] = r[i] - r[i - 1] * m;
  }
  std::vector<Pt> x(n);
  x[n - 1] = r[n - 1] * (1 / b[n - 1]);
  for (std::size_t i = n - 1; i-- > 0;) x[i] = (r[i] - x[i + 1] * c[i]) * (1 / b[i]);
  return x;
}

// The same system with corner terms: a[0] couples x[n-1] and c[n-1] couples x[0] (Sherman-Morrison).
std::vector<Pt> SolveCyclic(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& c,
                            const std::vector<Pt>& r) {
  const std::size_t n = b.size();
  const double alpha = c[n - 1], beta = a[0];
  const double gamma = -b[0];
  std::vector<double> bb = b;
  // Moves the corner terms out of the matrix: with all lengths 1, b is 4, gamma -4, bb[0] 8 and
  // the last entry 4.25. SolveTridiagonal never reads a[0] or c[n-1], so both arrays can be passed
  // on unchanged.
  bb[0] = b[0] - gamma;
  bb[n - 1] = b[n - 1] - alpha * beta / gamma;
  const std::vector<Pt> x = SolveTridiagonal(a, bb, c, r);
  std::vector<Pt> u(n, Pt{0, 0});
  u[0] = {gamma, gamma};
  u[n - 1] = {alpha, alpha};
  const std::vector<Pt> z = SolveTridiagonal(a, bb, c, u);
  // Both coordinates share the matrix, so z.x == z.y.
  const double fx = (x[0].x + beta * x[n - 1].x / gamma) / (1 + z[0].x + beta * z[n - 1].x / gamma);
  const double fy = (x[0].y + beta * x[n - 1].y / gamma) / (1 + z[0].x + beta * z[n - 1].x / gamma);
  std::vector<Pt> out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = {x[i].x - fx * z[i].x, x[i].y - fy * z[i].x};
  return out;
}

}  // namespace

Path SplineThrough(const std::vector<Pt>& input, bool closed) {
  std::vector<Pt> p;
  for (const Pt& q : input) {
    // A repeated point would give a length of zero, by which slope divides.
    if (p.empty() || std::hypot(q.x - p.back().x, q.y - p.back().y) > 1e-9) p.push_back(q);
  }
  // The wrap from last point to first is a piece of its own, so a repeated start is dropped.
  if (closed && p.size() > 1 && std::hypot(p.front().x - p.back().x, p.front().y - p.back().y) <= 1e-9) p.pop_back();
  Path path;
  if (p.size() < 2) return path;
  path.MoveTo(p[0]);
  if (p.size() == 2) {
    path.LineTo(p[1]);
    if (closed) path.Close();
    return path;
  }
  const std::size_t n = p.size();
  const std::size_t pieces = closed ? n : n - 1;
  std::vector<double> h(pieces);
  for (std::size_t i = 0; i < pieces; ++i) {
    const Pt d = p[(i + 1) % n] - p[i];
    h[i] = std::hypot(d.x, d.y);
  }
  auto slope = [&](std::size_t i) { return (p[(i + 1) % n] - p[i]) * (1 / h[i]); };

  // Second derivatives M at the points.
  std::vector<Pt> m(n, Pt{0, 0});
  if (closed) {
    std::vector<double> a(n), b(n), c(n);
    std::vector<Pt> r(n);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t prev = (i + n - 1) % n;
      a[i] = h[prev];
      b[i] = 2 * (h[prev] + h[i]);
      c[i] = h[i];
      r[i] = (slope(i) - slope(prev)) * 6;
    }
    m = SolveCyclic(a, b, c, r);
  } else if (n > 2) {
    // The two end points keep M = 0. For (0, 0), (3, 4), (6, 0) both lengths are 5, b is 20, r is
    // (0, -9.6) and the middle M is (0, -0.48).
    const std::size_t k = n - 2;  // inner points
    std::vector<double> a(k), b(k), c(k);
    std::vector<Pt> r(k);
    for (std::size_t j = 0; j < k; ++j) {
      const std::size_t i = j + 1;
      a[j] = h[i - 1];
      b[j] = 2 * (h[i - 1] + h[i]);
      c[j] = h[i];
      r[j] = (slope(i) - slope(i - 1)) * 6;
    }
    const std::vector<Pt> inner = SolveTridiagonal(a, b, c, r);
    for (std::size_t j = 0; j < k; ++j) m[j + 1] = inner[j];
  }

  for (std::size_t i = 0; i < pieces; ++i) {
    const std::size_t j = (i + 1) % n;
    const Pt s = slope(i);
    // d0 and d1 are the slopes at the piece's two ends; each control point lies a third of the
    // length along one of them. With the three points above, the first piece has d0 = (0.6, 1.2)
    // and d1 = (0.6, 0), so its control points are (1, 2) and (2, 4).
    const Pt d0 = s - (m[i] * 2 + m[j]) * (h[i] / 6);
    const Pt d1 = s + (m[i] + m[j] * 2) * (h[i] / 6);
    path.CurveTo(p[i] + d0 * (h[i] / 3), p[j] - d1 * (h[i] / 3), p[j]);
  }
  if (closed) path.Close();
  return path;
}

}  // namespace host::render
