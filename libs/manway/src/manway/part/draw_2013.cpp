// The parts of the lifting-and-swinging device OST 26-2013-83: bracket, eye bolt, bushes, washer,
// clamp, the handle with its hub and bars, and the shackle.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "hostapi/geometry.h"
#include "hostapi/line_circle_geometry.h"
#include "manway/part/lifting_bracket.h"
#include "manway/part/part_pen.h"

namespace manway::parts {
namespace {

// The bracket's flat end: 18 thick, 80 long, a 2 mm chamfer, a 48 x 18 slot.
constexpr double kFlatHalf = 9.0;
constexpr double kFlatTop = bracket::kFlatTop;
constexpr double kBend = bracket::kBendRadius;
constexpr double kEndHole = 3.25;

// M16 of the bolt and the hub.
constexpr double kThreadR = 8.0;
constexpr double kMinorR = 6.9175;
// Depth of the thread's entry chamfer: the radius falls by 8 - 6.9175 = 1.0825 over this length,
// and 1.0825 * tan 30 is 0.6249.
constexpr double kThreadEnd = 0.6249;

// Closes the arm's free end at x = -c5 with a 2 mm chamfer at 45 degrees. Callers must stop the
// arm's edges at -c5 + 2, where the chamfer begins.
void ChamferedEnd(const Pen& p, double c5, double y, double r) {
  p.L(-c5 + 2, y - r, -c5 + 2, y + r);
  p.L(-c5 + 2, y - r, -c5, y - (r - 2));
  p.L(-c5 + 2, y + r, -c5, y + (r - 2));
  p.L(-c5, y + r - 2, -c5, y - r + 2);
}

void BracketMain(const Pen& p, bool section) {
  const double c3 = p.c(bracket::kBar), c4 = p.c(bracket::kDrop), c5 = p.c(bracket::kArmEnd);
  // `ya` is the height of the arm's axis, c4 below the top of the flat end. `yb` is the height of
  // the bend's centre, one bend radius above the arm's upper edge, so both bend arcs meet the
  // vertical bar and the arm without a step.
  const double ya = kFlatTop - c4, yb = ya + kBend + c3 / 2;
  p.L(-kFlatHalf, -kFlatTop, kFlatHalf, -kFlatTop);
  if (!section) p.L(-kFlatHalf, 38, kFlatHalf, 38);
  p.L(-kFlatHalf, 38, -7, kFlatTop);
  p.L(kFlatHalf, 38, 7, kFlatTop);
  p.L(-7, kFlatTop, 7, kFlatTop);
  // The concave fillet between the flat end's side and the flank of the transition: the host's fourth.
  dt::Coupling fillets[4];
  const int n = dt::CouplingLineLine(kFlatHalf, 0, 90, kFlatHalf, -kFlatTop, 120, 10, fillets);
  MathPoint P{};
  // P is where the flank, sloping at 60 degrees, reaches the full bar radius. With c3 = 40 it
  // moves out by 20 - 9 = 11 and therefore down by 11 * tan 60, about 19.05.
  const bool flank = dt::IntersectLinLin(kFlatHalf, -kFlatTop, 120, c3 / 2, 0, 90, P);
  // The fillet needs the fourth solution, so it is skipped when fewer come back; the lines below P
  // depend on the flank alone and are still drawn. The left side is the right one with x negated
  // and the arc's direction reversed.
  if (n >= 4 && flank) {
    const dt::Coupling& f = fillets[3];
    p.L({kFlatHalf, 38}, f.onFirst);
    p.ArcP(f.centre, 10, f.onFirst, f.onSecond, kCcw);
    p.L(f.onSecond, P);
    p.L({-kFlatHalf, 38}, {-f.onFirst.x, f.onFirst.y});
    p.ArcP({-f.centre.x, f.centre.y}, 10, {-f.onFirst.x, f.onFirst.y}, {-f.onSecond.x, f.onSecond.y}, kCw);
    p.L({-f.onSecond.x, f.onSecond.y}, {-P.x, P.y});
  }
  if (flank) {
    p.L(P, {c3 / 2, yb});
    p.L({-P.x, P.y}, {-c3 / 2, yb});
  }
  p.Arc(-kBend - c3 / 2, yb, kBend, 0, -90, kCw);
  p.Arc(-kBend - c3 / 2, yb, kBend + c3, 0, -90, kCw);
  p.L(-kBend - c3 / 2, ya + c3 / 2, -c5 + 2, ya + c3 / 2);
  p.L(-kBend - c3 / 2, ya - c3 / 2, -c5 + 2, ya - c3 / 2);
  ChamferedEnd(p, c5, ya, c3 / 2);
  p.Circle(-c5 + bracket::kPinFromEnd, ya, kEndHole);
  if (!section) return;
  // The ends of the 48 long slot, 24 either side of the middle, where the cut passes through it.
  p.L(-kFlatHalf, 24, kFlatHalf, 24);
  p.L(-kFlatHalf, -24, kFlatHalf, -24);
}

void BracketSide(const Pen& p) {
  const double c3 = p.c(bracket::kBar), c5 = p.c(bracket::kArmEnd), c6 = p.c(bracket::kFlatWidth);
  p.Arc(0, 0, c3 / 2, -90, 90, kCcw);
  p.L(0, c3 / 2, -c5 + 2, c3 / 2);
  p.L(0, -c3 / 2, -c5 + 2, -c3 / 2);
  ChamferedEnd(p, c5, 0, c3 / 2);
  for (double s : {1.0, -1.0}) {
    p.L(kFlatHalf, s * c6 / 2, -kFlatHalf, s * c6 / 2);
    p.L(-kFlatHalf, s * c6 / 2, -kFlatHalf, s * c3 / 2);
  }
  MathPoint q[2] = {};
  // The flat end's near face disappears behind the round bar where x = 9 meets its circle, at y =
  // 17.86 for c3 = 40. The lines pair q[0] with the upper corner and q[1] with the lower one. A
  // bar of radius 9 or less gives no two points and no lines.
  if (dt::IntersectCirLin(0, 0, c3 / 2, kFlatHalf, 0, 90, q) == 2) {
    p.L({kFlatHalf, c6 / 2}, q[0]);
    p.L({kFlatHalf, -c6 / 2}, q[1]);
  }
}

void BracketTop(const Pen& p) {
  const double c3 = p.c(bracket::kBar), c4 = p.c(bracket::kDrop), c6 = p.c(bracket::kFlatWidth);
  // The origin moves to the arm's axis and x runs downwards, so the flat end's top lies at x = -c4
  // and comes out at the same height as in the main view.
  const Frame frame(0, kFlatTop - c4, -90);
  const double x0 = -c4, x80 = -c4 + 80;
  p.L(x0, c6 / 2 - 2, x0, -c6 / 2 + 2);
  for (double s : {1.0, -1.0}) {
    p.L(x0, s * (c6 / 2 - 2), x0 + 2, s * c6 / 2);
    p.L(x0 + 2, s * c6 / 2, x80, s * c6 / 2);
    // With the end arcs of radius 9 centred at 25 and 55, the slot runs from 16 to 64 along the
    // flat end, which is 48 long and centred on its 80.
    p.L(x0 + 25, s * kFlatHalf, x0 + 55, s * kFlatHalf);
  }
  p.L(x0 + 2, c6 / 2, x0 + 2, -c6 / 2);
  p.Arc(x0 + 25, 0, kFlatHalf, 90, 270, kCcw);
  p.Arc(x0 + 55, 0, kFlatHalf, -90, 90, kCcw);
  // Where the widening from the flat end to the bar's full diameter ends; c3 = 40 puts it 22 /
  // 1.14, about 19.3, beyond the flat end.
  const double xt = x80 + (c3 - 2 * kFlatHalf) / 1.14;
  for (double s : {1.0, -1.0}) {
    p.L(xt, s * c3 / 2, x80, s * c6 / 2);
    p.L(xt, s * c3 / 2, 0, s * c3 / 2);
  }
  p.L(xt, c3 / 2, xt, -c3 / 2);
  p.Arc(0, 0, c3 / 2, 90, -90, kCw);
}

}  // namespace

void DrawBracket2013(TThing& part, int) {
  const Pen p(part, 1, BracketRow(part));
  if (!p.HasRow()) return;
  switch (p.View()) {
    case boltset::kViewMain: BracketMain(p, false); break;
    case boltset::kViewSection: BracketMain(p, true); break;
    case boltset::kViewSide: BracketSide(p); break;
    case boltset::kViewTop: BracketTop(p); break;
    default: break;
  }
}

void HatchBracket2013(TThing& part, int) {
  const Pen p(part, 1, BracketRow(part));
  if (!p.HasRow() || !p.Is(boltset::kViewSection)) return;
  // The angle is negated and the step widened by 2, which sets this cut apart from a part hatched
  // with the plain settings. Only the flat end is hatched, in two pieces above and below the slot;
  // the transition and the arm stay plain.
  if (!p.Hatch(-p.HatchAngle(), p.HatchStep() + 2)) return;
  p.L(-kFlatHalf, -kFlatTop, kFlatHalf, -kFlatTop);
  p.L(-kFlatHalf, 38, -kFlatHalf, 24);
  p.L(-kFlatHalf, -24, -kFlatHalf, -kFlatTop);
  p.L(kFlatHalf, 38, kFlatHalf, 24);
  p.L(kFlatHalf, -24, kFlatHalf, -kFlatTop);
  p.L(-kFlatHalf, 38, -7, kFlatTop);
  p.L(kFlatHalf, 38, 7, kFlatTop);
  p.L(-7, kFlatTop, 7, kFlatTop);
  p.L(-kFlatHalf, 24, kFlatHalf, 24);
  p.L(-kFlatHalf, -24, kFlatHalf, -24);
  p.EndHatch();
}

namespace {

// The thread length of the eye bolt by its length; 0 for a length the device does not use.
double BoltThread(double length) {
  if (length == 130) return 70;
  if (length == 180) return 120;
  if (length == 200) return 140;
  if (length == 220) return 180;
  // With 0 the thread lines shrink to points at the rod's end, and the plain edges run the whole
  // length. A length of 130 has 70 of thread and so starts it at 60.
  return 0;
}

void BoltThreadEnd(const Pen& p, double L, double b) {
  for (double s : {1.0, -1.0}) {
    p.L(L - b, s * kThreadR, L, s * kThreadR);
    p.L(L - b, s * kMinorR, L, s * kMinorR, kThin);
  }
  p.L(L, -kThreadR, L, kThreadR);
  p.L(L - b, -kThreadR, L - b, kThreadR);
}

// The fillet of the eye's circle and a rod edge, on the rod side (x > 0) of the line.
bool RodFillet(double r, double edge, double radius, dt::LineCircleCoupling& out) {
  dt::LineCircleCoupling f[8];
  const int n = dt::dtCouplingLineCircle(0, 0, r, 0, edge, 0, radius, f);
  for (int i = 0; i < n; ++i) {
    // Of up to eight tangent circles the wanted one lies beyond the rod's edge, on the rod's side
    // and outside the eye's circle. For r = 20, edge 8 and radius 28 its centre is at y = 36 and
    // 48 from the origin, so x = sqrt(2304 - 1296), about 31.75.
    const bool away = edge > 0 ? f[i].centre.y > edge : f[i].centre.y < edge;
    if (f[i].centre.x > 0 && away && std::hypot(f[i].centre.x, f[i].centre.y) > r) {
      out = f[i];
      return true;
    }
  }
  return false;
}

}  // namespace

void DrawBolt2013(TThing& part, int) {
  const Pen p(part, 1, -1);
  const double L = part.FLength(), b = BoltThread(L);
  if (p.Is(boltset::kViewTop)) {
    const Frame turned(0, 0, 90);
    p.Circle(0, 0, kThreadR);
    // An outer thread seen from its end: the full circle is the crest, and the root is a thin
    // three-quarter arc.
    p.Arc(0, 0, kMinorR, 90, 0, kCcw, kThin);
    p.Arc(0, -28, kThreadR, 0, 180, kCw);
    p.Arc(0, 28, kThreadR, 0, 180, kCcw);
    p.L(kThreadR, -28, kThreadR, 28);
    p.L(-kThreadR, -28, -kThreadR, 28);
    return;
  }
  // The bolt is laid out from the eye's centre at x = 0 to the rod's end at L; this shift puts the
  // rod's end on the part's origin.
  const Frame frame(-L, 0, 0);
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSection)) {
    BoltThreadEnd(p, L, b);
    p.L(-28, kThreadR, L - b, kThreadR);
    p.L(-28, -kThreadR, L - b, -kThreadR);
    // The eye seen edge on: the round end of radius 8 about -28 reaches -36, the larger of the two
    // eye radii in the side view.
    p.Arc(-28, 0, kThreadR, 90, 270, kCcw);
  } else if (p.Is(boltset::kViewSide)) {
    dt::LineCircleCoupling upper{}, lower{};
    const bool hasUpper = RodFillet(20, kThreadR, 28, upper);
    const bool hasLower = RodFillet(36, -kThreadR, 20, lower);
    // Each fillet runs the short way from the rod edge to the eye.
    if (hasUpper) {
      p.ArcP(upper.centre, 28, upper.onLine, upper.onCircle, kCw);
      p.ArcP({0, 0}, 20, upper.onCircle, Mirror(upper.onCircle), kCcw);
      p.L(upper.onLine, {L - b, kThreadR});
    }
    if (hasLower) {
      p.ArcP(lower.centre, 20, lower.onLine, lower.onCircle, kCcw);
      p.ArcP({0, 0}, 36, lower.onCircle, Mirror(lower.onCircle), kCw);
      p.L(lower.onLine, {L - b, -kThreadR});
    }
    // Joins the far ends of the two eye arcs, so it needs both fillets; their tangent points mean
    // nothing when the search failed.
    if (hasUpper && hasLower) p.L(Mirror(upper.onCircle), Mirror(lower.onCircle));
    BoltThreadEnd(p, L, b);
  }
}

namespace {

// Finds the row by the value in column 0. Inside an assembly the key is the part's diameter.
// Drawing and hatching both go through here, so they cannot settle on different rows.
int BushRow(TThing& part) {
  // Alone, a bush is chosen by the bracket diameter its grid edits (kept in the pressure field).
  return FindRowByValue(part.FRows, 0, part.InnerPart() ? part.Diameter() : part.Pressure());
}

}  // namespace

void DrawBush2013(TThing& part, int side) {
  const Pen p(part, side, BushRow(part));
  if (!p.HasRow()) return;
  // Column 1 is the outer diameter and column 2 the wall: 50 and 3 give radii 25 and 22.
  // HatchBush2013 derives the same values and must stay in step.
  const double r = p.c(1) / 2, ri = r - p.c(2), length = p.c(3);
  DrawTube(p, r, ri, length);
}

void HatchBush2013(TThing& part, int side) {
  const Pen p(part, side, BushRow(part));
  if (!p.HasRow() || !p.Is(boltset::kViewSection)) return;
  const double r = p.c(1) / 2, ri = r - p.c(2), length = p.c(3);
  if (!p.Hatch(-p.HatchAngle(), p.HatchStep())) return;
  p.L(0, ri, 0, r);
  p.L(0, r, length, r);
  p.L(length, r, length, ri);
  p.L(length, ri, 0, ri);
  p.EndHatch();
}

void DrawWasher1033(TThing& part, int side) {
  const Pen p(part, side, FindRowByValue(part.FRows, 0, part.Diameter()));
  if (!p.HasRow()) return;
  const double R = p.c(2) / 2, ri = p.c(1) / 2;
  if (p.Is(boltset::kViewTop)) {
    p.Circle(0, 0, R);
    p.Circle(0, 0, ri);
    return;
  }
  const bool section = p.Is(boltset::kViewSection);
  if (!section && !p.Is(boltset::kViewMain) && !p.Is(boltset::kViewSide)) return;
  // The washer is written from x = 0 to 10 and turned by 180 degrees, so it lies on the negative
  // side of the origin with its chamfered face outermost. The hatch needs the same turn to fall on
  // the drawing.
  const Frame turned(0, 0, 180);
  p.L(0, 0, 0, R);
  p.L(0, R, 8, R);
  p.L(10, R - 2, 8, R);
  p.L(10, R - 2, 10, 0);
  if (section) p.L(0, ri, 10, ri);
}

void HatchWasher1033(TThing& part, int side) {
  const Pen p(part, side, FindRowByValue(part.FRows, 0, part.Diameter()));
  if (!p.HasRow() || !p.Is(boltset::kViewSection)) return;
  const double R = p.c(2) / 2, ri = p.c(1) / 2;
  const Frame turned(0, 0, 180);
  if (!p.Hatch(-p.HatchAngle(), p.HatchStep())) return;
  p.L(0, ri, 0, R);
  p.L(0, R, 8, R);
  p.L(8, R, 10, R - 2);
  p.L(10, R - 2, 10, ri);
  p.L(10, ri, 0, ri);
  p.EndHatch();
}

namespace {

// The strap is 10 thick, so each corner has arcs of radius 15 and 25 about one centre, 25 in from
// both outer faces. The legs and the base must end at that distance to meet the arcs.
void ClampBends(const Pen& p, double c3, double c7) {
  for (double r : {15.0, 25.0}) {
    p.Arc(c7 - 25, c3 / 2 - 25, r, 90, 0, kCw);
    p.Arc(c7 - 25, -(c3 / 2 - 25), r, -90, 0, kCcw);
  }
  p.L(c7 - 10, c3 / 2 - 25, c7 - 10, -(c3 / 2 - 25));
  p.L(c7, c3 / 2 - 25, c7, -(c3 / 2 - 25));
}

// The edges of the pin hole about x = 0, in the frame of the legs, where both lie inside the leg
// between its end (web - leg) and its bend (web - 25); none otherwise.
std::vector<double> HoleEdgesOnLeg(double leg, double hole, double web) {
  // The min and max keep the interval in order when a leg is shorter than 25. With leg 100, web 60
  // and hole 20 it runs from -40 to 35 and the edges are -10 and 10; with web 30 it ends at 5 and
  // the result is empty.
  const double lo = std::min(web - leg, web - 25), hi = std::max(web - leg, web - 25);
  if (!(-hole / 2 > lo && hole / 2 < hi)) return {};
  return {-hole / 2, hole / 2};
}

}  // namespace

void DrawClamp2013(TThing& part, int) {
  const Pen p(part, 1, part.SizeRow());
  if (!p.HasRow()) return;
  const auto c = [&](int k) { return p.c(k); };
  switch (p.View()) {
    case boltset::kViewMain:
    case boltset::kViewSection: {
      const Frame turned(0, 0, -90);
      for (double s : {1.0, -1.0}) {
        p.L(c(7) - c(2), s * c(3) / 2, c(7) - 25, s * c(3) / 2);
        p.L(c(7) - c(2), s * (c(3) / 2 - 10), c(7) - 25, s * (c(3) / 2 - 10));
        p.L(c(7) - c(2), s * (c(3) / 2 - 10), c(7) - c(2), s * c(3) / 2);
      }
      ClampBends(p, c(3), c(7));
      if (!p.Is(boltset::kViewSection)) break;
      // The hole's edges across the cut legs, where they fall on a leg.
      for (double s : {1.0, -1.0})
        for (double x : HoleEdgesOnLeg(c(2), c(5), c(7))) p.L(x, s * (c(3) / 2 - 10), x, s * c(3) / 2);
      break;
    }
    // The strap is c(4) wide with its upper edge at c(6); the top view uses the same two heights
    // for its rectangle.
    case boltset::kViewSide: Rect(p, -c(3) / 2, c(6) - c(4), c(3) / 2, c(6)); break;
    case boltset::kViewTop:
      Rect(p, c(7) - c(2), c(6) - c(4), c(7), c(6));
      p.Circle(0, 0, c(5) / 2);
      break;
    default: break;
  }
}

void HatchClamp2013(TThing& part, int) {
  const Pen p(part, 1, part.SizeRow());
  if (!p.HasRow() || !p.Is(boltset::kViewSection)) return;
  const auto c = [&](int k) { return p.c(k); };
  const Frame turned(0, 0, -90);
  if (!p.Hatch(-p.HatchAngle(), p.HatchStep())) return;
  // The cut strap: both legs from their ends, the bends and the base; a hole across a leg leaves the
  // leg's cut face open between its edges.
  const double end = c(7) - c(2), bend = c(7) - 25;
  const double lo = std::min(end, bend), hi = std::max(end, bend);
  const std::vector<double> hole = HoleEdgesOnLeg(c(2), c(5), c(7));
  for (double s : {1.0, -1.0}) {
    for (double y : {c(3) / 2, c(3) / 2 - 10}) {
      // Each long edge is broken at the hole, so with the hole's edges below the leg becomes two
      // closed pieces. From -40 to 35 with a hole of 20, the lines run from -40 to -10 and from 10
      // to 35.
      if (hole.size() == 2) {
        p.L(lo, s * y, hole[0], s * y);
        p.L(hole[1], s * y, hi, s * y);
      } else {
        p.L(end, s * y, bend, s * y);
      }
    }
    p.L(end, s * (c(3) / 2 - 10), end, s * c(3) / 2);
    for (double x : hole) p.L(x, s * (c(3) / 2 - 10), x, s * c(3) / 2);
  }
  ClampBends(p, c(3), c(7));
  p.EndHatch();
}

namespace {

// The hub of the handle: diameter 30, 50 long, chamfered, with a bore 18 and the M16 thread.
void HubPlain(const Pen& p, bool stopAtBars) {
  // In the side view a bar of radius 8 lies over this end of the hub, so the edges at 48 and 50
  // stop at its outline instead of going on to the axis.
  const double low = stopAtBars ? kThreadR : 0;
  p.L(0, 0, 0, 13);
  p.L(0, 13, 2, 15);
  p.L(2, 15, 48, 15);
  p.L(48, 15, 50, 13);
  p.L(50, 13, 50, low);
  p.L(48, 15, 48, low);
  if (!stopAtBars) p.L(2, 15, 2, 0);
}

void HubOuter(const Pen& p) {
  p.L(0, 13, 2, 15);
  p.L(2, 15, 48, 15);
  p.L(48, 15, 50, 13);
}

void HubSection(const Pen& p) {
  p.L(0, 0, 0, 13);
  HubOuter(p);
  p.L(50, 13, 50, 0);
  p.L(20, 9, 50, 9);
  p.L(20, 9, 20, 0);
  // An inner thread in section: the major diameter is thin and the minor one is a main line, the
  // reverse of the bolt. It fills the first 20 of the hub, and the plain bore of radius 9 takes
  // the rest.
  p.L(20, kThreadR, 0, kThreadR, kThin);
  p.L(kThreadEnd, kMinorR, 20, kMinorR);
  p.L(kThreadEnd, kMinorR, 0, kThreadR);
  p.L(kThreadEnd, kMinorR, kThreadEnd, 0);
}

// The boundary goes in to the thread's minor radius, so the hatch crosses the thin major line. The
// step at x = 20 joins the thread to the wider bore; without it the outline would stay open.
void HubHatch(const Pen& p) {
  if (!p.Hatch(-p.HatchAngle(), p.HatchStep())) return;
  p.L(0, kThreadR, 0, 13);
  HubOuter(p);
  p.L(50, 13, 50, 9);
  p.L(20, 9, 50, 9);
  p.L(20, kMinorR, 20, 9);
  p.L(kThreadEnd, kMinorR, 20, kMinorR);
  p.L(kThreadEnd, kMinorR, 0, kThreadR);
  p.EndHatch();
}

// One bar in its own frame; `flip` negates every x (the second bar).
void Bar(const Pen& p, double mitre, double flip) {
  const auto L = [&](double x1, double y1, double x2, double y2) { p.L(flip * x1, y1, flip * x2, y2); };
  L(0, 6, 0, -6);
  L(0, 6, 2, 8);
  L(0, -6, 2, -8);
  L(2, 8, 2, -8);
  L(2, -8, 114, -8);
  L(2, 8, mitre, 8);
  // The slanted end that meets the hub: the upper edge stops at `mitre`, the lower one goes on to
  // 114.
  L(mitre, 8, 114, -8);
}

void Bars(const Pen& p, double along, double shift, double mitre) {
  const Frame frame(along, 0, -90);
  for (double s : {-1.0, 1.0}) {
    // Each bar starts at its outer end, tilted by 15 degrees, and `-s` makes it run inwards. In
    // the handle both corners of the slanted end come to 123.045 - 108.045 = 15 from the axis, the
    // hub's radius, so shift, mitre and tilt must change together.
    const Frame bar(s * shift, 0, s * 15);
    Bar(p, mitre, -s);
  }
}

constexpr double kHandleBarShift = 123.044992;
constexpr double kPartBarShift = 122.985871;
constexpr double kPartBarMitre = 109.5904;
constexpr double kBarsAlongHub = 65.0;
constexpr double kBarEnd = 121.11314;

// Across the bar's diameter of 16 a tilt of 15 degrees takes up 16 * tan 15, about 4.29, which
// leaves 109.71 for the short edge and turns the cut end parallel to the hub's axis.
double HandleMitre() { return 114 - 16 * std::tan(15 * std::numbers::pi / 180); }

void LeverTop(const Pen& p, bool outline) {
  p.Circle(0, 0, 15);
  if (!outline) {
    for (double r : {13.0, 9.0, kMinorR}) p.Circle(0, 0, r);
    p.Arc(0, 0, kThreadR, 90, 0, kCcw, kThin);
  }
  MathPoint q[2] = {};
  // The bar's edges at x = 8 and -8 start on the hub's circle, at y = sqrt(225 - 64), about 12.69.
  // All four come from q[0] by sign changes, which takes it to be the upper point.
  if (dt::IntersectCirLin(0, 0, 15, kThreadR, 0, 90, q) >= 1) {
    for (double sx : {1.0, -1.0})
      for (double sy : {1.0, -1.0}) p.L(sx * q[0].x, sy * q[0].y, sx * kThreadR, sy * kBarEnd);
  }
  dt::Ellipse(0, kBarEnd, 8, 4, 0, kMain);
  dt::Ellipse(0, -kBarEnd, 8, 4, 0, kMain);
}

void DrawLever(TThing& part, bool outline) {
  // Two pens on the same part, one for each half of the hub, since the hub helpers draw a half at
  // a time. The bars go through one pen only, as Bars already draws both.
  const Pen up(part, 1, -1), down(part, -1, -1);
  switch (up.View()) {
    case boltset::kViewMain:
      HubPlain(up, false);
      HubPlain(down, false);
      Bars(up, kBarsAlongHub, kHandleBarShift, HandleMitre());
      break;
    case boltset::kViewSection:
      // Alone the section cuts the upper half of the hub; inside an assembly the hub is not cut.
      if (up.Inner()) {
        HubPlain(up, false);
      } else {
        HubSection(up);
      }
      HubPlain(down, false);
      Bars(up, kBarsAlongHub, kHandleBarShift, HandleMitre());
      break;
    case boltset::kViewSide:
      HubPlain(up, true);
      HubPlain(down, true);
      for (double s : {1.0, -1.0}) up.L(36.049432, s * kThreadR, 65, s * kThreadR);
      dt::ArcBy3Points(36.049432, kThreadR, 29.049432, 0, 36.049432, -kThreadR, kMain);
      dt::Ellipse(65, 0, 8, 4, 90, kMain);
      dt::Ellipse(66, 0, 7, 3, 90, kMain);
      break;
    case boltset::kViewTop: LeverTop(up, outline); break;
    default: break;
  }
}

}  // namespace

void DrawLever2013(TThing& part, int) { DrawLever(part, false); }
// The outline flag acts in the top view alone, where it drops the chamfer, bore and thread
// circles; the other views match the full drawing.
void DrawLeverOutline2013(TThing& part, int) { DrawLever(part, true); }

void HatchLever2013(TThing& part, int) {
  const Pen p(part, 1, -1);
  // Must keep the same condition as the section case of DrawLever: inside an assembly the hub is
  // drawn uncut, and a hatch would cover a plain outline. Only the upper half is cut, hence the
  // single pen of side 1.
  if (p.Is(boltset::kViewSection) && !p.Inner()) HubHatch(p);
}

void DrawPart1031(TThing& part, int side) {
  const Pen p(part, side, -1);
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSide)) HubPlain(p, false);
  if (p.Is(boltset::kViewSection)) HubSection(p);
}

void HatchPart1031(TThing& part, int side) {
  const Pen p(part, side, -1);
  if (p.Is(boltset::kViewSection)) HubHatch(p);
}

void DrawPart1032(TThing& part, int) {
  const Pen p(part, 1, -1);
  // The bars without their hub, so there is no offset along it, and with a shift and mitre of
  // their own. The side and top views stay empty.
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSection)) Bars(p, 0, kPartBarShift, kPartBarMitre);
}

void DrawShackle1040(TThing& part, int) {
  const Pen p(part, 1, -1);
  switch (p.View()) {
    case boltset::kViewMain:
    case boltset::kViewSection: {
      // After the shift and the turn the hole's circle of radius 20 passes through the origin, and
      // the body reaches from x = -60 at its square end to 20 at its round one.
      const Frame frame(-20, 0, -90);
      p.Circle(0, 0, 20);
      p.Circle(0, 0, 22);
      p.L(-40, -40, 40, -40);
      p.L(-40, -40, -40, 0);
      p.L(40, -40, 40, 0);
      p.Arc(0, 0, 40, 180, 0, kCw);
      break;
    }
    case boltset::kViewSide:
      p.L(-40, -4, 40, -4);
      p.L(-40, 4, 40, 4);
      // The plate's two ends and the two edges of the hole, all across its thickness of 8.
      for (double x : {-40.0, 40.0, 20.0, -20.0}) p.L(x, 4, x, -4);
      break;
    case boltset::kViewTop:
      p.L(-4, -40, -4, 40);
      p.L(4, -40, 4, 40);
      p.L(-4, -40, 4, -40);
      p.L(-4, 40, 4, 40);
      break;
    default: break;
  }
}

}  // namespace manway::parts
