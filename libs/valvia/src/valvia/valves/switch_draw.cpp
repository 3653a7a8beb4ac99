/*
 * Draws the switching device from the side and from above. Draw first derives the shared
 * proportions from the row, then calls the part routines. The end flanges come before the branches
 * because they return the x from which a branch continues. The origin is the inlet, the run lies
 * at height H in the side view and at 0 from above, and hidden parts are left out by computing
 * where lines meet the flange circles.
 */
#include <cmath>
#include <string>

#include "hostapi/draw.h"
#include "valvia/outlines/outline_draw.h"
#include "valvia/valves/switch.h"

// The switching device's views: flanges, barrel and branches computed from the row, the selector a
// fixed outline chosen by the handwheel B with its housing's front drawn here, since the top view cuts
// it at the right outlet's flange.

namespace valvia {
namespace {

constexpr int kSwitchMain = 1, kSwitchThin = 2, kSwitchAxial = 3;
constexpr double kSwitchSame = 0.0001;
constexpr double kSwitchDeg = 180 / 3.14159265358979323846;

// One selector size. The x values are measured from the frame, and the y values from the
// selector's axis.
struct Selector {
  double b;  // handwheel; 0 for the large one, taken for any other B
  const char* outline;
  double n, p, e;       // frame offset, spindle half-width, axis overhang
  double hy, hx0, hx1;  // housing half-height and its run along x
  double r;             // front arc radius
};
constexpr Selector kSelectors[] = {
    {240, "SwitchSelector240", 152.197, 18, 50.768, 30, 20.2843, 112, 10},
    {400, "SwitchSelector400", 193.66167, 30, 72.9633, 50, 33.8071, 116.6667, 16.6667},
    {540, "SwitchSelector540", 199.193255, 40.5, 95, 67.5, 45.6396, 137, 22.5},
    {0, "SwitchSelectorLarge", 527.323341, 60, 145.926641, 100, 67.6142, 373.3333, 33.3333},
};

const Selector& SelectorOf(double b) {
  for (const Selector& s : kSelectors) {
    // The zero entry is skipped, so B = 0 does not match it by value but reaches it through the
    // fallback.
    if (s.b > 0 && std::fabs(b - s.b) < kSwitchSame) return s;
  }
  // The large selector has to remain the fourth entry. B 240 finds the first one, while B 300 ends
  // here.
  return kSelectors[3];
}

// Where the line x = c crosses the circle about (cx, cy): the half-chord, false when it misses.
bool HalfChord(double c, double centre, double r, double& half) {
  const double d = c - centre;
  // A line that just touches the circle counts as a crossing with half = 0.
  if (std::fabs(d) > r) return false;
  half = std::sqrt(r * r - d * d);
  return true;
}

}  // namespace

// w and wp are the half-length of the barrel and the half-width of the run; r and r2 are the inner
// and outer bend radii, ri the fillet above the inlet, and u the height of the outlet flanges'
// back.
struct CSwitch::Shape {
  double w, wp, r, r2, ri, u, v;
  double xs, e;  // the selector frame's x and axis overhang
};

void CSwitch::Draw(int view) {
  const SwitchParams& q = rec_;
  Shape k{};
  const bool large = q.dy > 80;
  k.w = q.dy / 2.0 + (large ? 30 : 20);
  k.wp = q.dy / 2.0 + (large ? 15 : 10);
  k.r = large ? 25 : 5;
  // Both bends share a centre and are one run width apart. Dy 50 gives wp 35, r 5 and r2 75.
  k.r2 = 2 * k.wp + k.r;
  k.ri = large ? 10 : 5;
  // H 105, f 3 and b 14 give 210 - 3 - 14 = 193, the y2 that DrawFlangeSide reaches for an outlet.
  k.u = 2.0 * q.h - q.f - q.b;
  k.v = q.d2 > kSwitchSame ? q.d2 / 2.0 : q.d4 / 2.0 + q.f;
  const Selector& sel = SelectorOf(q.bw);
  // The frame stands n short of the point L2 beyond the right outlet: 270 - 135 + 250 - 152.197 =
  // 232.803 for B 240.
  k.xs = double{q.l} - q.l1 + q.l2 - sel.n;
  k.e = sel.e;
  const double l = q.l, l1 = q.l1, h = q.h;
  if (view != 2) {
    DrawFlangeSide(0, 0, 1);
    DrawFlangeSide(-l1, 2 * h, -1);
    DrawFlangeSide(l - l1, 2 * h, -1);
    DrawSelector(h, false);
    DrawRightBranch(k, DrawEndFlanges(k.w, h, 1, false));
    DrawLeftBranch(k, DrawEndFlanges(-k.w, h, -1, false));
    DrawBarrelSide(k);
    return;
  }
  DrawFlangeTop(-l1);
  DrawFlangeTop(l - l1);
  DrawSelector(0, true);
  const double xr = DrawEndFlanges(k.w, 0, 1, true);
  // Zero means that the outlet's flange covers part of the last plate, so there is no run to draw.
  if (std::fabs(xr) > kSwitchSame) DrawRunTop(k, xr, 1);
  const double xl = DrawEndFlanges(-k.w, 0, -1, true);
  if (std::fabs(xl) > kSwitchSame) DrawRunTop(k, xl, -1);
  DrawBarrelTop(k);
  DrawCircleOutsideBarrel(k, q.d / 2.0, kSwitchMain);
  DrawCircleOutsideBarrel(k, q.d1 / 2.0, kSwitchAxial);
  if (GetAxis()) {
    dt::LineSeg(0, q.d / 2.0 + 2, 0, -q.d / 2.0 - 2, kSwitchAxial);
    dt::LineSeg(-l1 - q.d / 2.0 - 2, 0, l - l1 + q.l2 + k.e + 2, 0, kSwitchAxial);
  }
}

void CSwitch::DrawFlangeSide(double x, double y0, int s) {
  const SwitchParams& q = rec_;
  // y0 is the joint face and s points into the device: up from the inlet, down from the outlets.
  // With f 3 and b 14 the inlet's plate lies between 3 and 17.
  const double d = q.d / 2.0, y1 = y0 + s * q.f, y2 = y0 + s * (double{q.b} + q.f);
  dt::LineSeg(x - d, y2, x + d, y2, kSwitchMain);
  dt::LineSeg(x + d, y2, x + d, y1, kSwitchMain);
  dt::LineSeg(x + d, y1, x - d, y1, kSwitchMain);
  dt::LineSeg(x - d, y1, x - d, y2, kSwitchMain);
  for (int side : {-1, 1}) dt::LineSeg(x + side * q.d1 / 2.0, y2 + 2 * s, x + side * q.d1 / 2.0, y1 - 2 * s, kSwitchAxial);
  // D2 gives a raised face with sloped sides that widens by f; without it D4 gives one with
  // straight sides.
  if (q.d2 > kSwitchSame) {
    const double e = q.d2 / 2.0;
    dt::LineSeg(x - e - q.f, y1, x - e, y0, kSwitchMain);
    dt::LineSeg(x - e, y0, x + e, y0, kSwitchMain);
    dt::LineSeg(x + e, y0, x + e + q.f, y1, kSwitchMain);
  } else {
    const double e = q.d4 / 2.0;
    dt::LineSeg(x - e, y1, x - e, y0, kSwitchMain);
    dt::LineSeg(x - e, y0, x + e, y0, kSwitchMain);
    dt::LineSeg(x + e, y0, x + e, y1, kSwitchMain);
  }
}

void CSwitch::DrawFlangeTop(double x) {
  const SwitchParams& q = rec_;
  dt::Circle(x, 0, q.d / 2.0, kSwitchMain);
  dt::Circle(x, 0, q.d1 / 2.0, kSwitchAxial);
  dt::Circle(x, 0, q.dy / 2.0, kSwitchMain);
  if (q.d2 > kSwitchSame) {
    dt::Circle(x, 0, q.d2 / 2.0, kSwitchMain);
    // The slope of the raised face is seen from above as two circles, f apart in radius.
    dt::Circle(x, 0, q.d2 / 2.0 + q.f, kSwitchMain);
  } else {
    dt::Circle(x, 0, q.d4 / 2.0, kSwitchMain);
    if (q.d3 > kSwitchSame) dt::Circle(x, 0, q.d3 / 2.0, kSwitchMain);
  }
  if (GetAxis()) dt::LineSeg(x, -q.d / 2.0 - 2, x, q.d / 2.0 + 2, kSwitchAxial);
}

double CSwitch::DrawEndFlanges(double x, double y, int s, bool top) {
  const SwitchParams& q = rec_;
  const double yl = y - q.d / 2.0, yh = y + q.d / 2.0;
  const double xo = s > 0 ? double{q.l} - q.l1 : -double{q.l1};
  // Two plates of thickness b with a gap f between them: from x 45 with b 14 and f 3 the faces are
  // at 45, 59, 62 and 76.
  const double x1 = x + s * q.b, x2 = x1 + s * q.f, x3 = x2 + s * q.b;
  // A side across the pair; in the top view cut where it crosses the outlet's flange circle.
  auto side = [&](double at) {
    double half = 0;
    // The cut is made about y = 0, which is the run's axis from above. An outlet at 135 with D 160
    // misses the face at 45 but cuts the one at 59, leaving a gap of 24.98 either way.
    if (top && HalfChord(at, xo, q.d / 2.0, half)) {
      dt::LineSeg(at, yl, at, -half, kSwitchMain);
      dt::LineSeg(at, half, at, yh, kSwitchMain);
      return false;
    }
    dt::LineSeg(at, yl, at, yh, kSwitchMain);
    return true;
  };
  side(x);
  dt::LineSeg(x, yl, x1, yl, kSwitchMain);
  dt::LineSeg(x1, yh, x, yh, kSwitchMain);
  side(x1);
  const double v = q.d2 > kSwitchSame ? q.d2 / 2.0 : q.d4 / 2.0 + q.f;  // the faces between the plates
  for (int sign : {-1, 1}) dt::LineSeg(x1, y + sign * v, x1 + s * q.f, y + sign * v, kSwitchMain);
  side(x2);
  dt::LineSeg(x2, yl, x3, yl, kSwitchMain);
  dt::LineSeg(x3, yh, x2, yh, kSwitchMain);
  // Only the outermost face decides whether the run shows; cuts in the other three do not matter.
  // In the example the face at 76 is cut, so the result is 0.
  const bool whole = side(x3);
  for (int sign : {-1, 1})
    dt::LineSeg(x - 2 * s, y + sign * q.d1 / 2.0, x3 + 2 * s, y + sign * q.d1 / 2.0, kSwitchAxial);
  return whole ? x3 : 0;
}

void CSwitch::DrawBarrelSide(const Shape& k) {
  // bottom is the centre height of the fillets on the inlet flange: its back at b + f plus their
  // radius 5, so 22 for b 14 and f 3.
  const double w = k.w, wp = k.wp, h = rec_.h, ri = k.ri, bottom = double{rec_.b} + rec_.f + 5;
  dt::ArcByAngle(-w + 5, h + wp + 5, 5, 180, 270, 1, kSwitchMain);
  dt::ArcByAngle(w - 5, h + wp + 5, 5, 270, 0, 1, kSwitchMain);
  dt::ArcByAngle(-w + 5, h - wp - 5, 5, 90, 180, 1, kSwitchMain);
  dt::ArcByAngle(w - 5, h - wp - 5, 5, 0, 90, 1, kSwitchMain);
  dt::LineSeg(-w + 5, h + wp, w - 5, h + wp, kSwitchMain);
  if (GetAxis()) dt::LineSeg(0, -2, 0, h + wp + 7, kSwitchAxial);
  // These fillets lead from the run down into the inlet neck, and the thin line between them marks
  // the transition.
  dt::ArcByAngle(-(wp + ri), h - wp - ri, ri, 90, 0, -1, kSwitchMain);
  dt::ArcByAngle(wp + ri, h - wp - ri, ri, 180, 90, -1, kSwitchMain);
  dt::LineSeg(ri - wp, h - wp, wp - ri, h - wp, kSwitchThin);
  for (int side : {-1, 1}) dt::LineSeg(side * wp, h - wp - ri, side * wp, bottom, kSwitchMain);
  dt::ArcByAngle(-(wp + 5), bottom, 5, 270, 0, 1, kSwitchMain);
  dt::ArcByAngle(wp + 5, bottom, 5, 180, 270, 1, kSwitchMain);
}

void CSwitch::DrawRightBranch(const Shape& k, double xr) {
  const SwitchParams& q = rec_;
  // (cx, cy) is the common centre of the bend's arcs. With the outlet at 135, H 105, wp 35 and r 5
  // it is (95, 145), so the outer radius 75 meets the run's bottom at 70 and the outlet's side at
  // 170.
  const double h = q.h, wp = k.wp, xa = double{q.l} - q.l1, cx = xa - wp - k.r, cy = h + wp + k.r, u = k.u;
  dt::ArcByAngle(xr + 5, h + wp + 5, 5, 180, 270, 1, kSwitchMain);
  dt::LineSeg(xr + 5, h + wp, cx, h + wp, kSwitchMain);
  dt::ArcByAngle(cx, cy, k.r, 270, 0, 1, kSwitchMain);
  dt::LineSeg(xa - wp, cy, xa - wp, u - 5, kSwitchMain);
  dt::ArcByAngle(xa - wp - 5, u - 5, 5, 0, 90, 1, kSwitchMain);
  if (GetAxis()) {
    dt::LineSeg(xa, cy, xa, 2 * h + 2, kSwitchAxial);
    // The axis follows the middle of the bend, halfway between r and r2.
    dt::ArcByAngle(cx, cy, wp + k.r, 270, 0, 1, kSwitchAxial);
  }
  dt::ArcByAngle(xr + 5, h - wp - 5, 5, 180, 90, -1, kSwitchMain);
  dt::LineSeg(xr + 5, h - wp, xa + wp - k.r2, h - wp, kSwitchMain);
  dt::LineSeg(xa + wp, h - wp + k.r2, xa + wp, u - 5, kSwitchMain);
  dt::ArcByAngle(cx, cy, k.r2, 270, 0, 1, kSwitchMain);
  dt::ArcByAngle(xa + wp + 5, u - 5, 5, 180, 90, -1, kSwitchMain);
  // The selector's spindle lines run to the outer bend.
  const double p = SelectorOf(q.bw).p;
  double upper = 0, lower = 0;
  // The lines are drawn as a pair or not at all. With p 18 the upper one is 22 below the bend's
  // centre, so it ends at 95 + 71.70 = 166.70.
  if (HalfChord(h + p, cy, k.r2, upper) && HalfChord(h - p, cy, k.r2, lower)) {
    dt::LineSeg(k.xs, h + p, cx + upper, h + p, kSwitchMain);
    dt::LineSeg(k.xs, h - p, cx + lower, h - p, kSwitchMain);
  }
}

void CSwitch::DrawLeftBranch(const Shape& k, double xl) {
  const SwitchParams& q = rec_;
  // The mirror of DrawRightBranch: the bend's centre lies to the right of the outlet, and the arcs
  // turn the other way.
  const double h = q.h, wp = k.wp, xa = -double{q.l1}, cx = xa + wp + k.r, cy = h + wp + k.r, u = k.u;
  dt::ArcByAngle(xl - 5, h + wp + 5, 5, 0, 270, -1, kSwitchMain);
  dt::LineSeg(xl - 5, h + wp, cx, h + wp, kSwitchMain);
  dt::ArcByAngle(cx, cy, k.r, 270, 180, -1, kSwitchMain);
  dt::LineSeg(xa + wp, cy, xa + wp, u - 5, kSwitchMain);
  dt::ArcByAngle(xa + wp + 5, u - 5, 5, 180, 90, -1, kSwitchMain);
  if (GetAxis()) {
    dt::LineSeg(xa, cy, xa, 2 * h + 2, kSwitchAxial);
    dt::ArcByAngle(cx, cy, wp + k.r, 270, 180, -1, kSwitchAxial);
    // One axis serves the whole run and the selector, so it is drawn here and not in the right
    // branch.
    dt::LineSeg(cx, h, double{q.l} - q.l1 + q.l2 + k.e + 2, h, kSwitchAxial);
  }
  dt::ArcByAngle(xl - 5, h - wp - 5, 5, 0, 90, 1, kSwitchMain);
  dt::LineSeg(xl - 5, h - wp, xa - wp + k.r2, h - wp, kSwitchMain);
  dt::LineSeg(xa - wp, h - wp + k.r2, xa - wp, u - 5, kSwitchMain);
  dt::ArcByAngle(cx, cy, k.r2, 270, 180, -1, kSwitchMain);
  dt::ArcByAngle(xa - wp - 5, u - 5, 5, 0, 90, 1, kSwitchMain);
}

void CSwitch::DrawBarrelTop(const Shape& k) {
  const double w = k.w, wp = k.wp;
  // The barrel narrows from its end plates to the run with fillets of radius 5, as in the side
  // view but about y = 0.
  dt::ArcByAngle(-w + 5, wp + 5, 5, 180, 270, 1, kSwitchMain);
  dt::ArcByAngle(-w + 5, -(wp + 5), 5, 90, 180, 1, kSwitchMain);
  dt::ArcByAngle(w - 5, wp + 5, 5, 270, 0, 1, kSwitchMain);
  dt::ArcByAngle(w - 5, -(wp + 5), 5, 0, 90, 1, kSwitchMain);
  dt::LineSeg(-w + 5, wp, w - 5, wp, kSwitchMain);
  dt::LineSeg(-w + 5, -wp, w - 5, -wp, kSwitchMain);
}

void CSwitch::DrawRunTop(const Shape& k, double x, int s) {
  const SwitchParams& q = rec_;
  const double wp = k.wp, start = x + 5.0 * s;
  if (s > 0) {
    dt::ArcByAngle(start, wp + 5, 5, 180, 270, 1, kSwitchMain);
    dt::ArcByAngle(start, -(wp + 5), 5, 90, 180, 1, kSwitchMain);
  } else {
    dt::ArcByAngle(start, wp + 5, 5, 270, 0, 1, kSwitchMain);
    dt::ArcByAngle(start, -(wp + 5), 5, 0, 90, 1, kSwitchMain);
  }
  const double xo = s > 0 ? double{q.l} - q.l1 : -double{q.l1};
  double half = 0;
  // The circle is symmetric, so the same routine gives the x distance at height wp. If the run is
  // wider than the flange, just the fillets are drawn.
  if (!HalfChord(wp, 0, q.d / 2.0, half)) return;
  // For an outlet at 135 with D 160 and wp 35 the right run ends at 135 - 71.94 = 63.06.
  const double end = xo - s * half;  // the crossing that faces the run
  dt::LineSeg(start, wp, end, wp, kSwitchMain);
  dt::LineSeg(start, -wp, end, -wp, kSwitchMain);
}

void CSwitch::DrawCircleOutsideBarrel(const Shape& k, double r, int style) {
  const double w = k.w, wp = k.wp;
  // A circle smaller than the barrel's half-length or half-width is left out altogether.
  if (w > r || wp > r) return;
  // Where the circle crosses the run's edge. If that is past the barrel's end, the arc starts at x
  // = w instead: r 80 and w 45 give 55.77 degrees, so the upper arc runs to 124.23.
  const double beyond = std::sqrt(r * r - wp * wp);
  // Above the axis from the start angle to its mirror; below the same turned over.
  const double a = beyond > w ? std::atan2(std::sqrt(r * r - w * w), w) * kSwitchDeg : std::asin(wp / r) * kSwitchDeg;
  dt::ArcByAngle(0, 0, r, a, 180 - a, 1, style);
  dt::ArcByAngle(0, 0, r, 180 + a, 360 - a, 1, style);
}

void CSwitch::DrawSelector(double ys, bool top) {
  const SwitchParams& q = rec_;
  const Selector& sel = SelectorOf(q.bw);
  // The same position as xs in Shape; the spindle lines of DrawRightBranch start from that one, so
  // the two must agree.
  const double xs = double{q.l} - q.l1 + q.l2 - sel.n;
  const double r = q.d / 2.0, cx = xs + sel.n - q.l2;  // the right outlet's flange circle
  DrawOutlineAt(sel.outline, xs, ys);
  const bool listed = sel.b > 0;
  // True when the flange circle reaches past the frame. With L2 250 and D 160, 170 is not below
  // 152.197, so the front is drawn whole.
  if (top && listed && q.l2 - r < sel.n) {
    // The outlet's flange hides the housing's front: its sides run from the circle to the bracket.
    for (int s : {-1, 1}) {
      double half = 0;
      // The side starts at the circle or at the housing's own beginning, whichever is further
      // right.
      const double from = HalfChord(sel.hy, 0, r, half) ? std::fmax(cx + half, xs + sel.hx0) : xs + sel.hx0;
      dt::LineSeg(from, s * sel.hy, xs + sel.hx1, s * sel.hy, kSwitchMain);
    }
    return;
  }
  for (int s : {-1, 1}) {
    const double yp = ys + s * sel.p, yr = ys + s * (sel.p + sel.r);
    // The arc leads from the spindle's edge at xs to xs + r, where the slanted line to the housing
    // begins.
    dt::ArcByAngle(xs, yr, sel.r, s > 0 ? 270 : 0, s > 0 ? 0 : 90, 1, kSwitchMain);
    dt::LineSeg(xs + sel.r, yr, xs + sel.hx0, ys + s * sel.hy, kSwitchMain);
    dt::LineSeg(xs + sel.hx0, ys + s * sel.hy, xs + sel.hx1, ys + s * sel.hy, kSwitchMain);
    if (top && listed) {
      double half = 0;
      // From above the spindle shows only between the flange circle and the frame: with p 18 and D
      // 160, from 212.95 to 232.80. In the side view DrawRightBranch draws these lines.
      if (HalfChord(sel.p, 0, r, half) && cx + half < xs) dt::LineSeg(cx + half, yp, xs, yp, kSwitchMain);
    }
  }
}

}  // namespace valvia
