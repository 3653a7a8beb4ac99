/*
 * Intersects lines and segments by turning point pairs into coefficients of ax + by + c = 0 and
 * solving the two equations. LineIntersection is the base: the segment and polygon tests add box
 * checks to its result, and RayIntersection feeds it made-up second points. A failed intersection
 * returns 0 and leaves the caller's output point untouched. A separate helper trims text in place.
 */
#include "roda/geometry/plan_lines.h"

#include <algorithm>
#include <cmath>

namespace roda {
namespace {

constexpr double kParallel = 1e-10;

}  // namespace

bool LineCoefficients(const PlanPoint& p1, const PlanPoint& p2, double& a, double& b, double& c) {
  if (p1.x == p2.x && p1.y == p2.y) return false;
  // Near-vertical and near-horizontal lines get their own forms, because the general one divides
  // by both differences.
  if (std::fabs(p2.x - p1.x) < kTolerance) {
    a = 1, b = 0, c = -p1.x;
  } else if (std::fabs(p2.y - p1.y) < kTolerance) {
    a = 0, b = 1, c = -p1.y;
  } else {
    // From (1, 0) and (3, 4): a = 0.5, b = -0.25, c = -0.5, and (3, 4) gives 1.5 - 1 - 0.5 = 0.
    a = 1 / (p2.x - p1.x);
    b = -1 / (p2.y - p1.y);
    c = p1.y / (p2.y - p1.y) - p1.x / (p2.x - p1.x);
  }
  return true;
}

int LineIntersection(const PlanPoint& p1, const PlanPoint& p2, const PlanPoint& q1, const PlanPoint& q2,
                     PlanPoint& out) {
  double a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0;
  if (!LineCoefficients(p1, p2, a1, b1, c1) || !LineCoefficients(q1, q2, a2, b2, c2)) return 0;
  if (std::fabs(a1 * b2 - a2 * b1) < kParallel) return 0;
  const double d = b2 * a1 - a2 * b1;
  // Cramer's rule: x = 1 (1, 0, -1) and y = 2 (0, 1, -2) give d = 1 and the point (1, 2).
  out.x = (b1 * c2 - b2 * c1) / d;
  out.y = (a2 * c1 - a1 * c2) / d;
  return 1;
}

bool Between(double a, double b, double c) {
  const double lo = std::min(a, b), hi = std::max(a, b);
  return c > lo - kTolerance && c < hi + kTolerance;
}

bool InBox(const PlanPoint& p, const PlanPoint& q, const PlanPoint& r) {
  // A box test alone; it means "on the segment" only for a point already known to lie on the line
  // through p and q.
  return Between(p.x, q.x, r.x) && Between(p.y, q.y, r.y);
}

int SegmentIntersection(const PlanPoint& p1, const PlanPoint& p2, const PlanPoint& q1, const PlanPoint& q2,
                        PlanPoint& out) {
  PlanPoint x;
  if (!LineIntersection(p1, p2, q1, q2, x) || !InBox(p1, p2, x) || !InBox(q1, q2, x)) return 0;
  out = x;
  return 1;
}

int RayIntersection(const PlanPoint& p, double a1, const PlanPoint& q, double a2, PlanPoint& out) {
  // The second point lies one unit along the direction, so whole lines are met: a crossing behind
  // p or q counts too.
  return LineIntersection(p, {p.x + std::cos(a1), p.y + std::sin(a1)}, q, {q.x + std::cos(a2), q.y + std::sin(a2)},
                          out);
}

// Compares boundaries edge by edge, so a polygon lying wholly inside the other does not cross it,
// and parallel edges never count as a pair. An empty polygon gives false.
bool PolygonsCross(const std::vector<PlanPoint>& p, const std::vector<PlanPoint>& q) {
  const std::size_t n = p.size(), m = q.size();
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < m; ++j) {
      PlanPoint x;
      // The modulo joins the last point back to the first, closing the outline.
      const PlanPoint &a = p[i], &b = p[(i + 1) % n], &c = q[j], &d = q[(j + 1) % m];
      if (LineIntersection(a, b, c, d, x) && InBox(a, b, x) && InBox(c, d, x)) return true;
    }
  }
  return false;
}

bool IsNotEmptyTrimmed(std::string& text) {
  // UTF-8 continuation and lead bytes are never ASCII white space, so a byte scan is safe.
  const auto space = [](unsigned char ch) { return ch == ' ' || (ch >= '\t' && ch <= '\r'); };
  std::size_t first = 0, last = text.size();
  while (first < last && space(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && space(static_cast<unsigned char>(text[last - 1]))) --last;
  text = text.substr(first, last - first);
  return !text.empty();
}

}  // namespace roda
