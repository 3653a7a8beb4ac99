// The eye bolt 1017 and the countersunk screw 1028, drawn from their own tables.
#include <cmath>

#include "hostapi/geometry.h"
#include "hostapi/line_circle_geometry.h"
#include "manway/part/part_pen.h"

namespace manway::parts {
namespace {

constexpr double kThreadDepth = 0.54;  // of the pitch
constexpr double kScrewThread = 0.866;
constexpr double kTiny = 0.01;

// The row by thread diameter and length; the first row when none has them.
int FastenerRow(TThing& part) {
  const int row = FindRowByDiameterLength(part.FRows, part.Diameter(), part.FLength());
  return row >= 0 || part.FRows.empty() ? row : 0;
}

}  // namespace

bool FilletLineCircle(double xc, double yc, double R, double x, double y, double angle, double r, int index,
                      dt::LineCircleCoupling& out) {
  if (R < kTiny) return false;
  if (r < kTiny) {
    MathPoint q[2] = {};
    const int n = dt::IntersectCirLin(xc, yc, R, x, y, angle, q);
    if (index < 1 || index > n) return false;
    out = {q[index - 1], q[index - 1], q[index - 1]};
    return true;
  }
  dt::LineCircleCoupling found[8];
  const int n = dt::dtCouplingLineCircle(xc, yc, R, x, y, angle, r, found);
  if (index < 1 || index > n) return false;
  out = found[index - 1];
  return true;
}

namespace {

struct EyeBolt {
  double r0, R5, r8, t, e, c1, c3, c4, c6, c7, c10;
  // The fillet on the rod side (C, A on the rod edge, B on the eye) and its unmirrored twin.
  MathPoint C, A, B, Cu, Au;
  bool fillet = false;
};

EyeBolt EyeBoltOf(const Pen& p) {
  const auto c = [&](int k) { return p.c(k); };
  EyeBolt b{};
  b.r0 = c(0) / 2;
  b.R5 = c(5) / 2;
  b.r8 = c(8) / 2;
  b.t = kThreadDepth * c(2);
  b.e = b.t <= c(3) ? b.t : 0;
  b.c1 = c(1);
  b.c3 = c(3);
  b.c4 = c(4);
  b.c6 = c(6);
  b.c7 = c(7);
  b.c10 = c(10);
  // Of the host's fillets of the rod edge and the eye, the one outside the eye above the edge on the
  // far side; mirrored it lies on the rod side.
  dt::LineCircleCoupling f[8];
  const int n = b.R5 < kTiny ? 0 : dt::dtCouplingLineCircle(0, 0, b.R5, b.c1, b.r0, 180, b.c10, f);
  for (int i = 0; i < n && !b.fillet; ++i) {
    const bool outside = std::hypot(f[i].centre.x, f[i].centre.y) > b.R5;
    if (f[i].centre.x < 0 && f[i].centre.y > b.r0 && outside) {
      b.Cu = f[i].centre;
      b.Au = f[i].onLine;
      b.C = {-f[i].centre.x, f[i].centre.y};
      b.A = {-f[i].onLine.x, f[i].onLine.y};
      b.B = {-f[i].onCircle.x, f[i].onCircle.y};
      b.fillet = true;
    }
  }
  return b;
}

void EyeBoltViews(const Pen& p, bool outline) {
  const EyeBolt b = EyeBoltOf(p);
  const double c1 = b.c1, c3 = b.c3, r0 = b.r0;
  const bool top = p.Is(boltset::kViewTop);
  const bool rodViews = p.Is(boltset::kViewMain) || p.Is(boltset::kViewSide) || p.Is(boltset::kViewSection);
  const double rodStart = b.fillet ? b.A.x : 0;
  if (outline || rodViews) {
    for (double s : {1.0, -1.0}) {
      p.L(rodStart, s * r0, c1 - c3, s * r0);
      p.L(c1 - c3, s * r0, c1, s * (r0 - c3));
    }
    p.L(c1, r0 - c3, c1, c3 - r0);
  }
  if (rodViews && !outline) {
    p.L(c1 - b.c4, r0, c1 - b.c4, -r0);
    for (double s : {1.0, -1.0}) p.L(c1 - b.c4, s * (r0 - b.t), c1 - c3 + b.e, s * (r0 - b.t), kThin);
    p.L(c1 - c3, r0, c1 - c3, -r0);
  }
  const double flatEnd = std::sqrt(std::max(0.0, b.R5 * b.R5 - b.r8 * b.r8));
  if (!top) {
    if (!rodViews && !outline) return;
    if (!b.fillet && !outline) return;  // without its fillet the eye is not drawn
    if (!outline && p.Version() == 2) p.Circle(0, 0, b.c7 / 4);
    if (!outline && b.fillet) p.Circle(0, 0, flatEnd);
    p.Circle(0, 0, b.c6 / 2);
    if (!b.fillet) return;
    p.ArcP({0, 0}, b.R5, b.B, Mirror(b.B), kCcw);
    p.ArcP(b.C, b.c10, b.A, b.B, kCw);
    p.ArcP(Mirror(b.C), b.c10, Mirror(b.A), Mirror(b.B), kCcw);
    return;
  }
  if (b.fillet) {
    const double xf = b.r8 - r0 > b.c10
                          ? flatEnd
                          : b.Cu.x - std::sqrt(std::max(0.0, b.c10 * b.c10 - (b.Cu.y - b.r8) * (b.Cu.y - b.r8)));
    for (double s : {1.0, -1.0}) p.L(-flatEnd, s * b.r8, xf, s * b.r8);
    // The end of the flats lies on the eye's circle.
    p.ArcP({0, 0}, b.R5, {-flatEnd, b.r8}, {-flatEnd, -b.r8}, kCcw);
    p.ArcP(b.Cu, b.c10, {xf, b.r8}, {b.Au.x, r0}, kCcw);
    p.ArcP(Mirror(b.Cu), b.c10, {xf, -b.r8}, {b.Au.x, -r0}, kCw);
  } else if (outline) {
    // No fillet: the eye seen across its flats as a plain rectangle.
    const double ax = b.Au.x;
    for (double s : {1.0, -1.0}) {
      p.L(-r0, s * b.r8, ax, s * b.r8);
      p.L(ax, s * b.r8, ax, s * r0);
    }
    p.L(-r0, b.r8, -r0, -b.r8);
  }
}

}  // namespace

void DrawBolt1017(TThing& part, int) {
  const Pen p(part, 1, FastenerRow(part));
  if (p.HasRow()) EyeBoltViews(p, false);
}

void DrawBoltOutline1017(TThing& part, int) {
  const Pen p(part, 1, FastenerRow(part));
  if (p.HasRow()) EyeBoltViews(p, true);
}

void DrawScrew1028(TThing& part, int side) {
  const Pen p(part, side, FastenerRow(part));
  if (!p.HasRow()) return;
  const auto c = [&](int k) { return p.c(k); };
  const double k = (c(4) - c(0)) / 2 - c(5);
  p.L(0, c(4) / 2, 0, 0);
  p.L(0, c(4) / 2, k, c(4) / 2);
  p.L(k, c(4) / 2, k, 0);
  p.L(k, c(4) / 2, -c(5), c(0) / 2);
  p.L(-c(5), c(0) / 2, -c(5), 0);
  p.L(-c(5), c(0) / 2, -c(1), c(0) / 2);
  p.L(-c(1), c(0) / 2, -c(1), 0);
  const double minor = c(0) / 2 - kScrewThread * c(2);
  p.L(-c(1), minor, -c(5), minor, kThin);
}

}  // namespace manway::parts
