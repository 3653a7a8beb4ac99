// The handles of OST 26-2001-83 and OST 26-2002-83 and the split pin of the hinge axis.
#include <cmath>

#include "boltset/core/standards_table.h"
#include "hostapi/geometry.h"
#include "hostapi/line_circle_geometry.h"
#include "hostapi/point_geometry.h"
#include "manway/part/part_pen.h"

namespace manway::parts {
namespace {

// Draws two handles and a split pin, each in the view its pen asks for. The first handle and the
// pin read their sizes from a table row and draw nothing without one; the second handle is built
// from fixed numbers. For the first handle PointsOf solves the arm's corner points and the view
// code passes them to HandleMain or HandleSide, with one flag separating the full drawing from the
// plain outline. The pin's main view is worked out above the axis and reflected with Mirror.
constexpr double kHoleFactor = 1.08;  // the tapped hole: the thread diameter less 1.08 pitches
constexpr int kThreadColumn = 5;

// The points of the 2001 handle: the boss flat's corner P, the arm's tangent point T on the grip,
// the grip's lower end Q and the grip centre G.
struct HandlePoints {
  MathPoint P, T, Q, G;
  // Set last, once both P and T are found; until then the points may be half filled and must not
  // be drawn.
  bool ok = false;
};

HandlePoints PointsOf(const Pen& p, bool arm) {
  const auto c = [&](int k) { return p.c(k); };
  HandlePoints h;
  // The boss is centred on the origin, so the height c(4), counted from its lower flat, loses half
  // of c(8): 80 and 30 give 65.
  h.G = {c(3), c(4) - c(8) / 2};
  MathPoint q[2] = {};
  // P is where the boss circle meets the flat at c(8)/2: c(7) = 50 and c(8) = 30 give x = sqrt(25
  // * 25 - 15 * 15) = 20, so P = (20, 15). Without a crossing the whole view is dropped.
  const int n = dt::IntersectCirLin(0, 0, c(7) / 2, 0, c(8) / 2, 0, q);
  if (n < 1) return h;
  h.P = q[0].x > 0 || n < 2 ? q[0] : q[1];
  MathPoint t[2] = {};
  const int m = dt::TanLinePointCircle(h.P.x, h.P.y, h.G.x, h.G.y, c(9), t);
  if (m < 1) return h;
  h.T = m < 2 || t[0].y > t[1].y ? t[0] : t[1];
  if (arm) {
    // a is the slope of the line from the origin to G, and a - 90 points square to it on the lower
    // side: a = 30 and c(9) = 10 put Q at (5, -8.66) from G. Q ends a diameter across the arm; it
    // is not a tangent point.
    const double a = dt::AtanD((c(4) - c(8) / 2) / c(3));
    const MathPoint turned = Turned(c(9), 0, 0, 0, a + 90 - 180);
    h.Q = {turned.x + h.G.x, turned.y + h.G.y};
  }
  h.ok = true;
  return h;
}

// The main view of the 2001 handle up to its lower flat.
void HandleMain(const Pen& p, const HandlePoints& h) {
  const double r = p.c(7) / 2;
  const MathPoint P = h.P;
  p.L(P, h.T);
  p.L({r, 0}, h.Q);
  p.ArcP(h.G, p.c(9), h.T, h.Q, kCw);
  // Starts at (r, 0) and not at P, because the arm joins the boss between the two.
  p.ArcP({0, 0}, r, {r, 0}, Mirror(P), kCw);
  p.ArcP({0, 0}, r, {-P.x, P.y}, {-P.x, -P.y}, kCcw);
  p.L(P, {-P.x, P.y});
  p.L(Mirror(P), {-P.x, -P.y});
}

void HandleSide(const Pen& p, const HandlePoints& h) {
  const auto c = [&](int k) { return p.c(k); };
  const double gy = c(4) - c(8) / 2, r = c(7) / 2;
  const MathPoint P = h.P;
  p.Arc(0, gy, c(9), 180, 0, kCw);
  p.Arc(0, c(6) / 2, c(6) / 2, 180, 0, kCcw);
  p.L(c(6) / 2, c(6) / 2, c(9), gy);
  p.L(-c(6) / 2, c(6) / 2, -c(9), gy);
  p.ArcP({0, 0}, r, P, Mirror(P), kCw);
  p.ArcP({0, 0}, r, {-P.x, P.y}, {-P.x, -P.y}, kCcw);
  p.L(Mirror(P), {-P.x, -P.y});
  MathPoint M{};
  // The arm hides the middle of the upper flat. M is where its left edge crosses that flat, so
  // only the pieces from M and its reflection out to the corners are drawn.
  if (dt::IntersectSegSeg(-c(6) / 2, c(6) / 2, -c(9), gy, P.x, P.y, -P.x, P.y, M)) {
    p.L({-M.x, M.y}, P);
    p.L(M, {-P.x, P.y});
  }
}

// The top view's point where the arm's edge meets the boss: x > 0, y < 0, the last such.
bool ArmMeetsBoss(const Pen& p, double R, MathPoint& X) {
  const auto c = [&](int k) { return p.c(k); };
  MathPoint q[2] = {};
  // The line's second point lies on the circle R at half the arm's width: R = 20 and c(6) = 24
  // give (12, -16). The max keeps the root real when c(6)/2 exceeds R.
  const int n = dt::IntersectLinSCir(c(9), -c(3), c(6) / 2, -std::sqrt(std::max(0.0, R * R - c(6) * c(6) / 4)), 0,
                                     0, c(7) / 2, q);
  bool found = false;
  for (int i = 0; i < n; ++i) {
    if (q[i].x > 0 && q[i].y < 0) {
      X = q[i];
      found = true;
    }
  }
  return found;
}

void DrawHandle2001Views(TThing& part, bool outline) {
  // An outline, or a handle inside an assembly, is looked up by its thread diameter; otherwise the
  // part's own size row applies.
  const int row = outline || part.InnerPart() ? FindRowByValue(part.FRows, kThreadColumn, part.Diameter())
                                              : part.SizeRow();
  const Pen p(part, 1, row);
  if (!p.HasRow()) return;
  const auto c = [&](int k) { return p.c(k); };
  const bool axes = !outline && p.Axes();
  switch (p.View()) {
    case boltset::kViewMain:
    case boltset::kViewSection: {
      const HandlePoints h = PointsOf(p, true);
      if (!h.ok) return;
      HandleMain(p, h);
      const bool section = p.Is(boltset::kViewSection) && !outline;
      if (!section && !outline) {
        // P and (c(7)/2, 0) both lie c(7)/2 from the origin, so equal circles about them cross at
        // the origin and at P + (c(7)/2, 0), for P = (20, 15) at (45, 15). The first solution
        // returned becomes the arc's centre.
        MathPoint k[2] = {};
        if (dt::IntersectCirCir(h.P.x, h.P.y, c(7) / 2, c(7) / 2, 0, c(7) / 2, k) >= 1)
          p.ArcP(k[0], c(7) / 2, h.P, {c(7) / 2, 0}, kCcw);
      }
      if (section) {
        // e is half the tapped hole: M12 with its pitch of 1.75 gives (12 - 1.08 * 1.75) / 2 =
        // 5.055.
        const double e = (c(5) - kHoleFactor * boltset::CoarsePitch(c(5))) / 2, b = c(8) / 2;
        p.L(-c(5) / 2, -b, -c(5) / 2, b, kThin);
        p.L(c(5) / 2, -b, c(5) / 2, b, kThin);
        p.L(-e, -b, -e, b);
        p.L(e, -b, e, b);
        // The contour is stroked again between Hatch and EndHatch to bound the hatching. Splitting
        // the flats at e and -e leaves the hole blank, with one closed area on each side of it.
        if (p.Hatch(p.HatchAngle(), p.HatchStep())) {
          const MathPoint P = h.P;
          p.L(P, h.T);
          p.L({c(7) / 2, 0}, h.Q);
          p.ArcP(h.G, c(9), h.T, h.Q, kCw);
          p.ArcP({0, 0}, c(7) / 2, {c(7) / 2, 0}, Mirror(P), kCw);
          p.ArcP({0, 0}, c(7) / 2, {-P.x, P.y}, {-P.x, -P.y}, kCcw);
          p.L(-e, -b, -e, b);
          p.L(e, -b, e, b);
          p.L(P, {e, b});
          p.L({-e, b}, {-P.x, P.y});
          p.L(Mirror(P), {e, -b});
          p.L({-e, -b}, {-P.x, -P.y});
          p.EndHatch();
        }
      }
      if (axes) p.L(0, -c(8) / 2 - kOverhang, 0, c(8) / 2 + kOverhang, kAxis);
      break;
    }
    case boltset::kViewSide: {
      const HandlePoints h = PointsOf(p, false);
      if (!h.ok) return;
      HandleSide(p, h);
      if (axes) p.L(0, -c(8) / 2 - kOverhang, 0, c(4) - c(8) / 2 + c(9) + kOverhang, kAxis);
      break;
    }
    case boltset::kViewTop: {
      const double R = std::sqrt(std::max(0.0, c(7) * c(7) - c(8) * c(8))) / 2;
      p.Arc(0, -c(3), c(9), 180, 0, kCcw);
      if (!outline) p.Circle(0, 0, R);
      p.Circle(0, 0, c(5) / 2);
      MathPoint X{};
      if (ArmMeetsBoss(p, R, X)) {
        const MathPoint Xm{-X.x, X.y};
        if (outline) {
          // X and Xm lie on the boss circle, so an arc through (0, c(7)/2) follows it round the
          // far side and leaves the arm's joint open.
          dt::ArcBy3Points(X.x, X.y, 0, c(7) / 2, Xm.x, Xm.y, kMain);
          p.L({c(9), -c(3)}, X);
          p.L({-c(9), -c(3)}, Xm);
        } else {
          p.L({c(9), -c(3)}, X);
          p.L({-c(9), -c(3)}, Xm);
          dt::ArcBy3Points(X.x, X.y, 0, -R, Xm.x, Xm.y, kMain);
          dt::ArcBy3Points(X.x, X.y, 0, c(7) / 2, Xm.x, Xm.y, kMain);
        }
      }
      if (!axes) break;
      p.L(0, c(7) / 2 + kOverhang, 0, -c(3) - c(9) - kOverhang, kAxis);
      p.L(-c(7) / 2 - kOverhang, 0, c(7) / 2 + kOverhang, 0, kAxis);
      break;
    }
    default: break;
  }
}

}  // namespace

void DrawHandle2001(TThing& part, int) { DrawHandle2001Views(part, false); }
void DrawHandleOutline2001(TThing& part, int) { DrawHandle2001Views(part, true); }

void DrawHandle2002(TThing& part, int) {
  // Row -1 goes with the fixed sizes: no column is read below. The rod is 16 thick, hence the
  // radius 8 and the edges 82.5 and 98.5 about an axis at 90.5.
  const Pen p(part, 1, -1);
  // Inside an assembly the legs reach into the cover.
  const double y0 = p.Inner() ? -5 : 0;
  switch (p.View()) {
    case boltset::kViewMain:
      p.Arc(0, 62, 8, 0, 180, kCcw);
      p.L(-8, y0, -8, 62);
      p.L(8, y0, 8, 62);
      p.L(-8, y0, 8, y0);
      p.L(0, -3, 0, 73, kAxis);
      break;
    case boltset::kViewSection:
      p.Circle(0, 62, 8);
      if (p.Hatch(p.HatchAngle(), p.HatchStep(), 0, 1.0)) {
        p.Circle(0, 62, 8);
        p.EndHatch();
      }
      p.L(-8, y0, -8, 62);
      p.L(8, y0, 8, 62);
      p.L(-8, y0, 8, y0);
      p.L(0, -3, 0, 73, kAxis);
      p.L(-11, 62, 11, 62, kAxis);
      break;
    case boltset::kViewSide:
      for (double x : {-82.5, -98.5, 82.5, 98.5}) p.L(x, y0, x, 39);
      p.L(-82.5, y0, -98.5, y0);
      p.L(82.5, y0, 98.5, y0);
      // Each bend uses one centre for the radii 15, 31 and 23. They end at 39 + 15 = 54, 39 + 31 =
      // 70 and 39 + 23 = 62, the heights of the straight lines below, so these numbers must change
      // together.
      p.ArcP({-67.5, 39}, 15, {-82.5, 39}, {-67.5, 54}, kCw);
      p.ArcP({67.5, 39}, 15, {82.5, 39}, {67.5, 54}, kCcw);
      p.ArcP({-67.5, 39}, 31, {-98.5, 39}, {-67.5, 70}, kCw);
      p.ArcP({67.5, 39}, 31, {98.5, 39}, {67.5, 70}, kCcw);
      p.L(-67.5, 54, 67.5, 54);
      p.L(-67.5, 70, 67.5, 70);
      p.ArcP({-67.5, 39}, 23, {-90.5, 39}, {-67.5, 62}, kCw, kAxis);
      p.ArcP({67.5, 39}, 23, {90.5, 39}, {67.5, 62}, kCcw, kAxis);
      p.L(-90.5, 39, -90.5, -3, kAxis);
      p.L(90.5, 39, 90.5, -3, kAxis);
      p.L(-67.5, 62, 67.5, 62, kAxis);
      break;
    case boltset::kViewTop:
      p.Arc(-90.5, 0, 8, 90, 270, kCcw);
      p.Arc(90.5, 0, 8, 90, 270, kCw);
      p.L(-90.5, -8, 90.5, -8);
      p.L(-90.5, 8, 90.5, 8);
      p.L(-101.5, 0, 101.5, 0, kAxis);
      break;
    default: break;
  }
}

namespace {

// Of two tangent points the upper one.
bool UpperTangent(MathPoint from, MathPoint centre, double r, MathPoint& out) {
  MathPoint t[2] = {};
  const int n = dt::TanLinePointCircle(from.x, from.y, centre.x, centre.y, r, t);
  // out keeps its old value here, so callers draw the tangent lines and arcs only on true.
  if (n < 1) return false;
  out = n < 2 || t[0].y > t[1].y ? t[0] : t[1];
  return true;
}

void SplitPinMain(const Pen& p, double h) {
  const auto c = [&](int k) { return p.c(k); };
  const double w = c(2) / 2;
  // Puts the eye's far end at -c(1): c(1) = 20 and c(3) = 10 give a centre at -15 and an end at
  // -20.
  const MathPoint E{c(3) / 2 - c(1), 0};
  MathPoint T1{}, T2{};
  if (UpperTangent({0, w}, E, c(3) / 2, T1)) {
    p.L(T1, {0, w});
    p.L(Mirror(T1), {0, -w});
    p.ArcP(E, c(3) / 2, T1, Mirror(T1), kCcw);
  }
  if (UpperTangent({0, 0}, E, (c(3) - c(2)) / 2, T2)) {
    p.L(T2, {0, 0});
    p.L(Mirror(T2), {0, 0});
    p.ArcP(E, (c(3) - c(2)) / 2, T2, Mirror(T2), kCw);
  }
  MathPoint q[2] = {};
  // The bent ends follow a circle of radius h about (h, 0). P is its right-hand crossing with the
  // leg's face y = w: h = 5 and w = 3 give x = 5 + 4 = 9. If w exceeds h there is no crossing and
  // only the eye is drawn.
  const int n = dt::IntersectCirLin(h, 0, h, 0, w, 0, q);
  if (n < 1) return;
  const MathPoint P = n < 2 || q[0].x > q[1].x ? q[0] : q[1];
  p.L({0, w}, P);
  p.L({0, -w}, Mirror(P));
  dt::LineCircleCoupling f[8];
  const int m = dt::dtCouplingLineCircle(h, 0, h + w, 0, 0, 0, w, f);
  const dt::LineCircleCoupling* F = nullptr;
  for (int i = 0; i < m && F == nullptr; ++i) {
    // Drops fillets below the axis and those outside the bend: for h = 5 and w = 3 the latter have
    // centres at x = 15.58 and -5.58, beyond the limits 13 and 0. The first that passes is kept.
    if (f[i].centre.x > 0 && f[i].centre.x < 2 * h + w && f[i].centre.y > 0) F = &f[i];
  }
  const MathPoint Q1 = Turned(2 * h, 0, h, 0, 45), Q2 = Turned(2 * h + w, 0, h, 0, 45);
  p.ArcP({h, 0}, h, Q1, P, kCw);
  p.ArcP({h, 0}, h, Mirror(Q1), Mirror(P), kCcw);
  p.L(Q1, Q2);
  p.L(Mirror(Q1), Mirror(Q2));
  if (F == nullptr) return;
  p.ArcP(F->centre, w, F->onLine, F->onCircle, kCcw);
  p.ArcP(Mirror(F->centre), w, Mirror(F->onLine), Mirror(F->onCircle), kCw);
  // onLine has y = 0, so Mirror leaves it in place and one line parts both legs.
  p.L({0, 0}, Mirror(F->onLine));
  p.ArcP({h, 0}, h + w, F->onCircle, Q2, kCcw);
  p.ArcP({h, 0}, h + w, Mirror(F->onCircle), Mirror(Q2), kCw);
}

}  // namespace

void DrawSplitPin1011(TThing& part, int) {
  const Pen p(part, 1, FindRowByValue(part.FRows, 0, part.Diameter()));
  if (!p.HasRow()) return;
  const auto c = [&](int k) { return p.c(k); };
  const double h = part.FLength() / 2, w = c(2) / 2;
  switch (p.View()) {
    case boltset::kViewMain: SplitPinMain(p, h); break;
    case boltset::kViewSide: {
      p.Arc(0, c(1) - w, w, 0, 180, kCcw);
      p.L(-w, c(1) - w, -w, 0);
      p.L(w, c(1) - w, w, 0);
      // k is -h * cos 45, which puts the edge level with the tip Q1 of the main view: a length of
      // 40 gives h = 20 and -h + k = -34.14, against x = 34.14 there.
      const double k = Turned(0, -h, 0, 0, 45).y;
      p.Arc(0, -2 * h, w, 0, 180, kCw);
      p.L(-w, -2 * h, -w, -h + k);
      p.L(w, -2 * h, w, -h + k);
      p.L(w, -h + k, -w, -h + k);
      break;
    }
    case boltset::kViewTop:
      p.Arc(0, c(3) / 2 - w, w, 0, 180, kCcw);
      p.Arc(0, -c(3) / 2 + w, w, 0, 180, kCw);
      p.L(-w, c(3) / 2 - w, -w, -c(3) / 2 + w);
      p.L(w, c(3) / 2 - w, w, -c(3) / 2 + w);
      break;
    default: break;
  }
}

}  // namespace manway::parts
