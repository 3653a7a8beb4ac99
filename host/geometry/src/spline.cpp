/*
 * Builds a smooth cubic spline through given points and evaluates, measures, divides, flattens and
 * intersects it. Construction solves for the second derivatives at the points, turns them into one
 * cubic per gap and then tabulates the length before each piece. The parameter t grows by the
 * chord length of each gap, so it is close to arc length but not equal to it; positions by true
 * length go through a numeric inversion first. Inside a piece the local variable runs from 0 to
 * its h. The query methods assume at least one piece, which successful construction provides.
 */
#include "geometry/spline.h"

#include <algorithm>
#include <cmath>

#include "geometry/tolerance.h"
#include "poly_roots.h"

namespace geom {
namespace {

// Thomas algorithm: sub[i] x[i-1] + diag[i] x[i] + sup[i] x[i+1] = rhs[i]; sub[0], sup[n-1] unused.
template <class T>
std::vector<T> SolveTridiagonal(const std::vector<double>& sub, const std::vector<double>& diag,
                                const std::vector<double>& sup, std::vector<T> rhs) {
  // There is no pivoting, so the matrix must not lead to a zero m. The spline's rows meet this:
  // each diagonal is twice the sum of two positive gaps and outweighs its neighbours.
  const std::size_t n = diag.size();
  std::vector<double> c(n);
  double m = diag[0];
  c[0] = sup[0] / m;
  rhs[0] = rhs[0] / m;
  for (std::size_t i = 1; i < n; ++i) {
    m = diag[i] - sub[i] * c[i - 1];
    c[i] = sup[i] / m;
    rhs[i] = (rhs[i] - rhs[i - 1] * sub[i]) / m;
  }
  // The decrement inside the condition lets the unsigned index stop after 0; with one row the loop
  // does not run.
  for (std::size_t i = n - 1; i-- > 0;) rhs[i] = rhs[i] - rhs[i + 1] * c[i];
  return rhs;
}

// The same with the corners: row 0 also has sub[0] x[n-1], row n-1 also sup[n-1] x[0]
// (Sherman-Morrison on the plain tridiagonal system). Needs n >= 3.
std::vector<Point> SolveCyclic(const std::vector<double>& sub, std::vector<double> diag, const std::vector<double>& sup,
                               const std::vector<Point>& rhs) {
  const std::size_t n = diag.size();
  const double beta = sub[0];
  const double alpha = sup[n - 1];
  // With this choice diag[0] doubles when gamma is subtracted, so the changed matrix does not lose
  // its strong first pivot.
  const double gamma = -diag[0];
  diag[0] -= gamma;
  diag[n - 1] -= alpha * beta / gamma;
  const std::vector<Point> x = SolveTridiagonal(sub, diag, sup, rhs);
  // The corners are written as the product of column u = (gamma, 0, ..., alpha) and row (1, 0,
  // ..., beta / gamma). Solving once for the right side and once for u allows their effect to be
  // corrected afterwards.
  std::vector<double> u(n, 0.0);
  u[0] = gamma;
  u[n - 1] = alpha;
  const std::vector<double> z = SolveTridiagonal(sub, diag, sup, u);
  const Point fact = (x[0] + x[n - 1] * (beta / gamma)) / (1 + z[0] + beta * z[n - 1] / gamma);
  std::vector<Point> out(n);
  for (std::size_t i = 0; i < n; ++i) out[i] = x[i] - fact * z[i];
  return out;
}

// Five-point Gauss-Legendre nodes and weights on [-1, 1].
constexpr double kNodes[5] = {0.0, -0.5384693101056831, 0.5384693101056831, -0.9061798459386640, 0.9061798459386640};
// The weights add up to 2, the width of [-1, 1], so a result must be scaled by half the real
// interval.
constexpr double kWeights[5] = {0.5688888888888889, 0.4786286704993665, 0.4786286704993665, 0.2369268850561891,
                                0.2369268850561891};

}  // namespace

std::optional<Spline> Spline::Through(std::span<const Point> points, bool closed) {
  Box box = BoundsOf(points);
  if (box.empty()) return std::nullopt;
  const double tol = kEps * Scale(box.min.x, box.min.y, box.max.x, box.max.y);
  std::vector<Point> k;
  for (const Point& p : points) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    // Near duplicates are dropped because the gaps between points are used as divisors below.
    if (k.empty() || Distance(k.back(), p) > tol) k.push_back(p);
  }
  // A closed curve may be given with its first point repeated at the end; the wrap-around gap
  // would then be zero.
  if (closed)
    while (k.size() > 1 && Distance(k.back(), k.front()) <= tol) k.pop_back();
  const std::size_t n = k.size();
  // The cyclic solver needs three rows, whereas an open curve through two points is a straight
  // line.
  if (n < (closed ? 3u : 2u)) return std::nullopt;

  Spline s;
  s.knots_ = k;
  s.closed_ = closed;
  const std::size_t pieces = closed ? n : n - 1;
  std::vector<double> h(pieces);
  for (std::size_t i = 0; i < pieces; ++i) h[i] = Distance(k[i], k[(i + 1) % n]);

  // Second derivatives at the points.
  std::vector<Point> m(n);
  auto slope = [&](std::size_t i) { return (k[(i + 1) % n] - k[i]) / h[i]; };
  // Each row demands equal first derivatives where two pieces meet. Indices wrap round, so sub[0]
  // and sup[n - 1] are the matrix corners that SolveCyclic expects.
  if (closed) {
    std::vector<double> sub(n), diag(n), sup(n);
    std::vector<Point> rhs(n);
    for (std::size_t i = 0; i < n; ++i) {
      const std::size_t prev = (i + n - 1) % n;
      sub[i] = h[prev];
      diag[i] = 2 * (h[prev] + h[i]);
      sup[i] = h[i];
      rhs[i] = (slope(i) - slope(prev)) * 6;
    }
    m = SolveCyclic(sub, diag, sup, rhs);
  } else if (n > 2) {
    // Natural ends: no bending at the first and last point.
    const std::size_t inner = n - 2;
    std::vector<double> sub(inner), diag(inner), sup(inner);
    std::vector<Point> rhs(inner);
    for (std::size_t j = 0; j < inner; ++j) {
      const std::size_t i = j + 1;
      sub[j] = h[i - 1];
      diag[j] = 2 * (h[i - 1] + h[i]);
      sup[j] = h[i];
      rhs[j] = (slope(i) - slope(i - 1)) * 6;
    }
    const std::vector<Point> mi = SolveTridiagonal(sub, diag, sup, rhs);
    for (std::size_t j = 0; j < inner; ++j) m[j + 1] = mi[j];
  }

  double t = 0;
  for (std::size_t i = 0; i < pieces; ++i) {
    const std::size_t j = (i + 1) % n;
    Cubic c;
    c.a = k[i];
    // This starting slope makes the cubic reach k[j] exactly at u = h, up to rounding. With zero
    // second derivatives it is simply the chord's slope.
    c.b = slope(i) - (m[i] * 2 + m[j]) * (h[i] / 6);
    c.c = m[i] / 2;
    c.d = (m[j] - m[i]) / (6 * h[i]);
    c.t0 = t;
    c.h = h[i];
    t += h[i];
    s.pieces_.push_back(c);
  }
  for (const Cubic& c : s.pieces_) {
    // The running total is stored before the piece is added, so the first entry is 0, which the
    // search in ParameterAtLength relies on.
    s.lengthBefore_.push_back(s.length_);
    s.length_ += s.PieceLength(c, 0, c.h);
  }
  return s;
}

double Spline::ParameterEnd() const { return pieces_.back().t0 + pieces_.back().h; }

double Spline::ParameterOfPoint(std::size_t i) const {
  // The index one past the last piece, and higher ones, give the end of the curve.
  return i < pieces_.size() ? pieces_[i].t0 : ParameterEnd();
}

std::size_t Spline::PieceAt(double t) const {
  // Finds the first piece starting after t and steps back one, so a t exactly on a joint belongs
  // to the later piece.
  auto it = std::upper_bound(pieces_.begin(), pieces_.end(), t, [](double v, const Cubic& c) { return v < c.t0; });
  if (it == pieces_.begin()) return 0;
  return static_cast<std::size_t>(it - pieces_.begin()) - 1;
}

Point Spline::At(double t) const {
  const double end = ParameterEnd();
  if (closed_) {
    // Closed curves repeat: with an end at 10, t = -3 becomes 7 and t = 10 becomes 0. Open curves
    // are clamped instead.
    t = std::fmod(t, end);
    if (t < 0) t += end;
  }
  t = std::clamp(t, 0.0, end);
  // Returns the given point itself instead of a cubic evaluated with rounding.
  if (t >= end && !closed_) return knots_.back();
  const Cubic& c = pieces_[PieceAt(t)];
  return c.At(std::min(t - c.t0, c.h));
}

Point Spline::Derivative(double t) const {
  const double end = ParameterEnd();
  if (closed_) {
    t = std::fmod(t, end);
    if (t < 0) t += end;
  }
  t = std::clamp(t, 0.0, end);
  const Cubic& c = pieces_[PieceAt(t)];
  return c.Derivative(std::min(t - c.t0, c.h));
}

// Arc length between local parameters u0 and u1, as the integral of the speed.
double Spline::PieceLength(const Cubic& p, double u0, double u1) const {
  auto gauss = [&](double a, double b) {
    const double mid = 0.5 * (a + b);
    const double half = 0.5 * (b - a);
    double sum = 0;
    for (int i = 0; i < 5; ++i) sum += kWeights[i] * geom::Length(p.Derivative(mid + half * kNodes[i]));
    return sum * half;
  };
  // Adaptive halving until two estimates agree; a cubic's speed is smooth, so this ends fast.
  struct Span {
    double a, b, whole;
    int depth;
  };
  std::vector<Span> stack{{u0, u1, gauss(u0, u1), 0}};
  double total = 0;
  while (!stack.empty()) {
    const Span s = stack.back();
    stack.pop_back();
    const double m = 0.5 * (s.a + s.b);
    const double left = gauss(s.a, m);
    const double right = gauss(m, s.b);
    // Compares one estimate over the span with the sum over its halves. The depth limit guarantees
    // an end even when rounding keeps them from agreeing.
    if (s.depth >= 30 || std::abs(left + right - s.whole) <= 1e-13 * Scale(length_, p.h)) {
      total += left + right;
    } else {
      // The half's estimate is passed on as its whole, so it is not computed again.
      stack.push_back({s.a, m, left, s.depth + 1});
      stack.push_back({m, s.b, right, s.depth + 1});
    }
  }
  return total;
}

double Spline::Length() const { return length_; }

double Spline::ParameterAtLength(double s) const {
  if (s <= 0) return 0;
  if (s >= length_) return ParameterEnd();
  auto it = std::upper_bound(lengthBefore_.begin(), lengthBefore_.end(), s);
  // s is above 0 here and the first entry is 0, so the search cannot return the beginning and the
  // subtraction does not wrap.
  const std::size_t i = static_cast<std::size_t>(it - lengthBefore_.begin()) - 1;
  const Cubic& c = pieces_[i];
  const double target = s - lengthBefore_[i];
  const double pieceLen = (i + 1 < lengthBefore_.size() ? lengthBefore_[i + 1] : length_) - lengthBefore_[i];
  double lo = 0;
  double hi = c.h;
  // The first guess assumes constant speed along the piece.
  double u = pieceLen > 0 ? c.h * target / pieceLen : 0;
  // Newton on the arc length, kept inside a shrinking bracket.
  for (int it = 0; it < 100; ++it) {
    const double g = PieceLength(c, 0, u) - target;
    if (std::abs(g) <= 1e-12 * Scale(length_)) break;
    // The length grows with u, so the sign of the error tells which end of the bracket to move.
    if (g > 0)
      hi = u;
    else
      lo = u;
    const double speed = geom::Length(c.Derivative(u));
    double next = speed > 0 ? u - g / speed : 0.5 * (lo + hi);
    // A Newton step that leaves the bracket, or is NaN, is replaced by halving. This matters where
    // the speed is almost zero and the step becomes huge.
    if (!(next > lo && next < hi)) next = 0.5 * (lo + hi);
    if (next == u) break;
    u = next;
  }
  return c.t0 + u;
}

Point Spline::AtLength(double s) const { return At(ParameterAtLength(s)); }

std::vector<Point> Spline::Divide(int parts) const {
  std::vector<Point> out;
  if (parts < 1) return out;
  // Both ends use the stored points, so a closed curve returns its first point twice, at the front
  // and at the back.
  for (int i = 0; i <= parts; ++i) {
    if (i == 0)
      out.push_back(knots_.front());
    else if (i == parts)
      out.push_back(closed_ ? knots_.front() : knots_.back());
    else
      out.push_back(AtLength(length_ * i / parts));
  }
  return out;
}

std::vector<Point> Spline::Flatten(double tol) const {
  // The lower limit keeps a zero or negative tolerance from splitting spans down to the depth
  // limit.
  tol = std::max(tol, kEps * Scale(length_));
  std::vector<Point> out{knots_.front()};
  for (const Cubic& c : pieces_) {
    // Split until the curve stays within tol of each chord (checked at quarter points).
    struct Span {
      double a, b;
      int depth;
    };
    std::vector<Span> stack{{0, c.h, 0}};
    while (!stack.empty()) {
      const Span s = stack.back();
      stack.pop_back();
      const Point pa = c.At(s.a);
      const Point pb = c.At(s.b);
      bool flat = s.depth >= 24;
      if (!flat) {
        flat = true;
        // The middle alone would not do: a symmetric S shape crosses its chord there and would
        // pass as flat.
        for (double f : {0.25, 0.5, 0.75}) {
          const Point q = c.At(s.a + (s.b - s.a) * f);
          const Point d = pb - pa;
          const double len = geom::Length(d);
          // Measured to the line through the chord; when both ends coincide there is no line, so
          // the distance to the end is used.
          const double dist = len > 0 ? std::abs(Cross(d, q - pa)) / len : Distance(q, pa);
          if (dist > tol) {
            flat = false;
            break;
          }
        }
      }
      if (flat) {
        out.push_back(pb);
      } else {
        const double m = 0.5 * (s.a + s.b);
        // The right half goes on the stack first, so the left one is handled first and points come
        // out in curve order.
        stack.push_back({m, s.b, s.depth + 1});
        stack.push_back({s.a, m, s.depth + 1});
      }
    }
  }
  // The last point of each piece is its knot exactly.
  out.back() = closed_ ? knots_.front() : knots_.back();
  return out;
}

std::vector<CurveHit> Spline::IntersectLine(const Line& line) const {
  const Point u = Direction(line);
  const Box box = Bounds();
  const double vtol = kEps * Scale(box.min.x, box.min.y, box.max.x, box.max.y, line.p.x, line.p.y);
  std::vector<CurveHit> hits;
  std::vector<double> roots;
  for (const Cubic& c : pieces_) {
    roots.clear();
    // Crossing the unit direction with the coefficients turns the piece into its signed distance
    // from the line, a cubic in u. Its roots are the hits, and its values are lengths, so vtol can
    // be a length too.
    detail::CubicRootsIn(Cross(u, c.a - line.p), Cross(u, c.b), Cross(u, c.c), Cross(u, c.d), 0, c.h, vtol, roots);
    for (double r : roots) {
      const Point p = c.At(r);
      const double t = c.t0 + r;
      // A root at a joint is found by both pieces.
      if (!hits.empty() && (Distance(hits.back().point, p) <= vtol * 10 || t - hits.back().along <= 1e-12 * ParameterEnd()))
        continue;
      hits.push_back({p, t});
    }
  }
  // A closed curve's end is its start.
  if (closed_ && hits.size() > 1 && Distance(hits.back().point, hits.front().point) <= vtol * 10) hits.pop_back();
  return hits;
}

Box Spline::Bounds() const {
  Box b;
  std::vector<double> roots;
  for (const Cubic& c : pieces_) {
    b.Add(c.At(0));
    b.Add(c.At(c.h));
    roots.clear();
    // Extremes inside a piece lie where the x or y derivative b + 2cu + 3du^2 is zero; the ends
    // are added separately. Both calls append to the same list, whose order does not matter here.
    detail::QuadraticRootsIn(c.b.x, 2 * c.c.x, 3 * c.d.x, 0, c.h, roots);
    detail::QuadraticRootsIn(c.b.y, 2 * c.c.y, 3 * c.d.y, 0, c.h, roots);
    for (double r : roots) b.Add(c.At(r));
  }
  return b;
}

std::vector<Spline::Bezier> Spline::BezierPieces() const {
  std::vector<Bezier> out;
  out.reserve(pieces_.size());
  for (std::size_t i = 0; i < pieces_.size(); ++i) {
    const Cubic& c = pieces_[i];
    // The power form over [0, h] turned into control points.
    const Point b = c.b * c.h;
    const Point cc = c.c * (c.h * c.h);
    const Point p0 = c.a;
    // The inner control points lie a third of the scaled end tangents away from the ends. A
    // straight piece from 0 to 3 has b = 3 and cc = 0, giving 1 and 2.
    const Point c1 = p0 + b / 3;
    const Point c2 = c1 + (b + cc) / 3;
    // Pieces end exactly on the given points.
    const Point p3 = i + 1 < pieces_.size() ? pieces_[i + 1].a : (closed_ ? knots_.front() : knots_.back());
    out.push_back({p0, c1, c2, p3});
  }
  return out;
}

}  // namespace geom
