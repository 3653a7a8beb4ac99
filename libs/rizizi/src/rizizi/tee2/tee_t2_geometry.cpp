#include "rizizi/tee2/tee_t2_geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rizizi {
namespace {

constexpr double kDegToRad = std::numbers::pi / 180;

double Cd(double a) { return std::cos(a * kDegToRad); }
double Sd(double a) { return std::sin(a * kDegToRad); }

// The pattern grows to +x from its first generator: on the right of a ray in the usual orientation.
bool Meet(dt::MathPoint e, double r1, dt::MathPoint p, double r2, dt::MathPoint& out) {
  return MeetOnSide(e, r1, p, r2, false, out);
}

// The point at r1 from e and r2 from p on the side of the line e-p away from `previous`; p when the
// circles do not meet.
dt::MathPoint Beyond(dt::MathPoint e, double r1, dt::MathPoint p, double r2, dt::MathPoint previous) {
  const double side = (p.x - e.x) * (previous.y - e.y) - (p.y - e.y) * (previous.x - e.x);
  dt::MathPoint out{};
  return MeetOnSide(e, r1, p, r2, side < 0, out) ? out : p;
}

dt::MathPoint Turned(dt::MathPoint q, double angle) {
  return {q.x * Cd(angle) - q.y * Sd(angle), q.x * Sd(angle) + q.y * Cd(angle)};
}

// Moves the points so that `origin` goes to (0, 0) and `up` straight above it, then mirrors them onto
// the +x side when they lie on the other.
void Relay(std::vector<dt::MathPoint*> points, dt::MathPoint origin, dt::MathPoint up) {
  const double turn = 90 - std::atan2(up.y - origin.y, up.x - origin.x) / kDegToRad;
  double sum = 0;
  for (dt::MathPoint* q : points) {
    *q = Turned({q->x - origin.x, q->y - origin.y}, turn);
    sum += q->x;
  }
  if (sum < 0) {
    for (dt::MathPoint* q : points) q->x = -q->x;
  }
}

}  // namespace

Point3 BranchSurface::MainPoint(double s) const { return {Dn / 2 * Cd(s), Dn / 2 * Sd(s), 0}; }
Point3 BranchSurface::SeamPoint(double s) const { return {0, Dn / 2 * Sd(s), Dn / 2 * Cd(s)}; }
Point3 BranchSurface::OutletOfMain(double s) const {
  const double h = d1n / 2;
  return {X1 + h * Cd(s) * Cd(C), h * Sd(s), Y1 - h * Cd(s) * Sd(C)};
}
Point3 BranchSurface::OutletOfSeam(double s) const {
  const double h = d1n / 2;
  return {X1 - h * Cd(s) * Cd(C), h * Sd(s), Y1 + h * Cd(s) * Sd(C)};
}
Point3 BranchSurface::OuterCorner() const { return {X1 + Bn / 2 * Cd(C), An / 2, Y1 - Bn / 2 * Sd(C)}; }
Point3 BranchSurface::InnerCorner() const { return {X1 - Bn / 2 * Cd(C), An / 2, Y1 + Bn / 2 * Sd(C)}; }
Point3 BranchSurface::OuterMiddle() const { return {X1 + Bn / 2 * Cd(C), 0, Y1 - Bn / 2 * Sd(C)}; }
Point3 BranchSurface::InnerMiddle() const { return {X1 - Bn / 2 * Cd(C), 0, Y1 + Bn / 2 * Sd(C)}; }

void RoundPair(const BranchSurface& b, int n, int i, Point3& inlet, Point3& outlet) {
  const double f = 90.0 / n;
  if (i <= n) {
    const double s = std::min(i * f, 90.0);
    inlet = b.MainPoint(s);
    outlet = b.OutletOfMain(s);
  } else {
    const double s = std::max(90 - (i - n) * f, 0.0);
    inlet = b.SeamPoint(s);
    outlet = b.OutletOfSeam(s);
  }
}

void DevelopRound(const BranchSurface& b, int n, bool keep, std::vector<dt::MathPoint>& outlet,
                  std::vector<dt::MathPoint>& inlet) {
  n = std::max(n, 1);
  const double f = 90.0 / n;
  const double ci = b.Dn * Sd(f / 2), co = b.d1n * Sd(f / 2);
  const int count = 2 * n + 1;
  std::vector<Point3> P(static_cast<std::size_t>(count)), Q(P.size());
  for (int i = 0; i < count; ++i) RoundPair(b, n, i, P[static_cast<std::size_t>(i)], Q[static_cast<std::size_t>(i)]);
  inlet.assign(P.size(), {});
  outlet.assign(P.size(), {});
  inlet[0] = {0, 0};
  outlet[0] = {0, Distance3(P[0], Q[0])};
  for (std::size_t k = 1; k < P.size(); ++k) {
    dt::MathPoint next{};
    inlet[k] = Meet(inlet[k - 1], ci, outlet[k - 1], Distance3(Q[k - 1], P[k]), next) ? next : inlet[k - 1];
    outlet[k] = Meet(inlet[k], Distance3(P[k], Q[k]), outlet[k - 1], co, next) ? next : outlet[k - 1];
  }
  if (keep) return;
  // The joint "180": the generator through the top of the seam becomes the first.
  std::reverse(inlet.begin(), inlet.end());
  std::reverse(outlet.begin(), outlet.end());
  std::vector<dt::MathPoint*> all;
  for (auto& q : inlet) all.push_back(&q);
  for (auto& q : outlet) all.push_back(&q);
  const dt::MathPoint origin = inlet[0], up = outlet[0];
  Relay(all, origin, up);
}

std::vector<dt::MathPoint> DevelopRect(const BranchSurface& b, int n, bool keep) {
  n = std::max(n, 1);
  const double f = 90.0 / n;
  const double ci = b.Dn * Sd(f / 2);
  const std::size_t N = static_cast<std::size_t>(n);
  std::vector<dt::MathPoint> pt(2 * N + 5);
  const Point3 Ko = b.OuterCorner(), Ki = b.InnerCorner(), Mi = b.InnerMiddle();
  // The outer side of the outlet lies across the y axis, symmetric about it.
  const double g0 = Distance3(b.MainPoint(0), Ko);
  pt[1] = {0, 0};
  pt[0] = {b.An / 2, std::sqrt(std::max(g0 * g0 - b.An * b.An / 4, 0.0))};
  dt::MathPoint next{};
  for (std::size_t k = 2; k <= N + 1; ++k) {
    const double s = std::min((k - 1) * f, 90.0);
    pt[k] = Meet(pt[k - 1], ci, pt[0], Distance3(b.MainPoint(s), Ko), next) ? next : pt[k - 1];
  }
  // The flat face at the outlet's side edge folds on past the first fan: the inner corner lies on the
  // other side of the edge from the outer corner to the inlet corner than the fan's last triangle.
  pt[N + 2] = Beyond(pt[0], b.Bn, pt[N + 1], Distance3(b.MainPoint(90), Ki), pt[N]);
  pt[N + 3] = pt[N + 1];
  for (std::size_t k = N + 4; k <= 2 * N + 3; ++k) {
    const double s = std::max(90 - static_cast<double>(k - N - 3) * f, 0.0);
    pt[k] = Meet(pt[k - 1], ci, pt[N + 2], Distance3(b.SeamPoint(s), Ki), next) ? next : pt[k - 1];
  }
  pt[2 * N + 4] = Beyond(pt[N + 2], b.An / 2, pt[2 * N + 3], Distance3(b.SeamPoint(0), Mi), pt[2 * N + 2]);
  if (keep) return pt;
  // The joint "180": laid out from the top of the seam, the outlet's sides exchanged.
  std::vector<dt::MathPoint> out(pt.size());
  for (std::size_t i = 0; i < pt.size(); ++i) out[i] = pt[pt.size() - 1 - i];
  out[0] = pt[N + 2];
  out[N + 2] = pt[0];
  out[2 * N + 4] = {0, pt[0].y};
  std::vector<dt::MathPoint*> all;
  for (auto& q : out) all.push_back(&q);
  const dt::MathPoint top = pt[2 * N + 3], middle = pt[2 * N + 4];
  Relay(all, top, middle);
  return out;
}

int EllipseTangents(double a, double b, double c, double d, double e, dt::MathPoint out[8], bool both) {
  const double a2 = a * a, b2 = b * b, c2 = c * c, d2 = d * d, e2 = e * e;
  const double c4 = c2 * c2, c6 = c4 * c2, d4 = d2 * d2, d6 = d4 * d2, d8 = d4 * d4, b4 = b2 * b2;
  const double disc = e2 * d4 * b4 * c6 - e2 * d6 * b2 * a2 * c4 - e2 * d6 * b2 * c6 + e2 * d8 * a2 * c4 +
                      e2 * e2 * d6 * b2 * c4;
  const double den = c4 * (b2 - d2) * (b2 - d2);
  if (disc < 0 || den == 0) {
    if (b == d && e != 0) {
      out[0] = {0, b};
      out[1] = {e, d};
      out[2] = {0, -b};
      out[3] = {e, -d};
      return 2;
    }
    return 0;
  }
  const double K = e2 * c2 * d4 + e2 * d2 * b2 * c2 + d4 * a2 * c2 + d2 * b2 * c4 - d2 * b2 * a2 * c2 - c4 * d4;
  const double R2 = 2 * std::sqrt(disc);
  auto pair = [&](double G2, dt::MathPoint* o) {
    const double G = std::sqrt(G2);
    const double L = G * b * c / (d * a);
    const double M = std::atan(L) / kDegToRad, N = std::atan(G) / kDegToRad;
    o[0] = {a * Cd(M), b * Sd(M)};
    o[1] = {e + c * Cd(N), d * Sd(N)};
    o[2] = {a * Cd(-M), b * Sd(-M)};
    o[3] = {e + c * Cd(-N), d * Sd(-N)};
    if (b < d) {
      o[0].x = -o[0].x;
      o[2].x = -o[2].x;
      o[1].x = 2 * e - o[1].x;
      o[3].x = 2 * e - o[3].x;
    }
  };
  const double outer = (K + R2) / den;
  if (outer < 0) return 0;
  pair(outer, out);
  int found = 2;
  if (both && (K - R2) / den >= 0) {
    pair((K - R2) / den, out + 4);
    found += 2;
  }
  return found;
}

}  // namespace rizizi
