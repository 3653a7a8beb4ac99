// The clamp, the three brackets and the stop of the manhole OST 26-2001-83.
#include <optional>

#include "hostapi/geometry.h"
#include "manway/part/part_pen.h"

namespace manway::parts {
namespace {

// Draws a clamp, three brackets and a stop pin as lines, arcs and circles in the view the pen
// reports. The functions that need a table row build a Pen on the part, leave if there is no row,
// and take their dimensions from it through p.c(k); the pin gets its size from StopSize instead.
// Brackets 4 and 6 share one routine over the Strip values, while bracket 7 and the clamp round
// their slanted corners with FilletCorner. The hatch and outline variants reuse the same helpers,
// so changing a helper changes them along with the main drawing.
constexpr double kFilletRadius = 10.0;

// Where a fillet's centre must lie against the crossing of its two lines.
enum class Side { LeftAbove, RightAbove };

// The fillet rule of the slanted corners: every fillet whose centre lies on the stated side of the
// crossing is drawn with its straight edge from `start`; the tangent point on the second line of the
// last one drawn is returned.
std::optional<MathPoint> FilletCorner(const Pen& p, MathPoint a, double angleA, MathPoint b, double angleB, Side side,
                                      int direction, MathPoint start) {
  // Two crossing lines form four sectors, and a fillet of a given radius fits once into each,
  // hence four places.
  dt::Coupling fillets[4];
  const int n = dt::CouplingLineLine(a.x, a.y, angleA, b.x, b.y, angleB, kFilletRadius, fillets);
  MathPoint corner{};
  // Parallel lines have no crossing, so this leaves before anything is drawn. The result is also
  // empty when no fillet passes the side test, and callers then skip the joining edge.
  if (!dt::IntersectLinLin(a.x, a.y, angleA, b.x, b.y, angleB, corner)) return std::nullopt;
  std::optional<MathPoint> last;
  for (int i = 0; i < n; ++i) {
    const dt::Coupling& f = fillets[i];
    // The comparisons are strict and measured from the crossing. For lines at 90 and 15 degrees
    // the four centres lie along the bisectors, and only the one at 142.5 degrees is left of and
    // above the crossing.
    const bool above = f.centre.y > corner.y;
    const bool sideOk = side == Side::LeftAbove ? f.centre.x < corner.x : f.centre.x > corner.x;
    if (!above || !sideOk) continue;
    p.ArcP(f.centre, kFilletRadius, f.onFirst, f.onSecond, direction);
    p.L(start, f.onFirst);
    last = f.onSecond;
  }
  return last;
}

void HoleCross(const Pen& p, double x, double y, double r) {
  p.L(x - r - kOverhang, y, x + r + kOverhang, y, kAxis);
  p.L(x, y - r - kOverhang, x, y + r + kOverhang, kAxis);
}

// Bracket pos. 4 and 6 share their views: the strip seen flat (10), the legs end on, the bent U.
struct Strip {
  double width, span, hole, holeD, end, thick, bend;
};

// The values bind to the fields by position, so the order of the fields in Strip must stay that of
// columns 3 to 9.
Strip StripOf(const Pen& p) { return {p.c(3), p.c(4), p.c(5), p.c(6), p.c(7), p.c(8), p.c(9)}; }

void StripFlat(const Pen& p, const Strip& k, bool hole) {
  if (hole) p.Circle(k.hole, 0, k.holeD / 2);
  // Clockwise from 90 to 270 passes through 0, so the round end bulges towards +x. The long edges
  // meet it only where the end radius equals half the width.
  p.Arc(k.hole, 0, k.end, 90, 270, kCw);
  p.L(k.hole, k.width / 2, 0, k.width / 2);
  p.L(k.hole, -k.width / 2, 0, -k.width / 2);
  p.L(0, k.width / 2, 0, -k.width / 2);
}

void StripFlatAxes(const Pen& p, const Strip& k) {
  p.L(k.hole + k.end + kOverhang, 0, -kOverhang, 0, kAxis);
  p.L(k.hole, k.width / 2 + kOverhang, k.hole, -k.width / 2 - kOverhang, kAxis);
}

// The span is the clear distance between the legs, so the thickness is added outside it: span 100
// and thickness 6 put the lines at x = -56, -50, 50 and 56.
void StripEnds(const Pen& p, const Strip& k, bool axes) {
  const double outer = k.span / 2 + k.thick, inner = k.span / 2;
  p.L(-outer, k.width / 2, outer, k.width / 2);
  p.L(-outer, -k.width / 2, outer, -k.width / 2);
  for (double x : {-outer, outer, -inner, inner}) p.L(x, -k.width / 2, x, k.width / 2);
  if (axes) p.L(0, -k.width / 2 - kOverhang, 0, k.width / 2 + kOverhang, kAxis);
}

void StripU(const Pen& p, const Strip& k, bool axes) {
  // The bend is the inner radius, and both arcs of a corner share one centre. With span 100,
  // thickness 6 and bend 6 the left centre is (-44, 12); the outer radius 12 reaches x = -56 and y
  // = 0, the inner radius 6 reaches x = -50 and y = 6, where the straight lines continue.
  const double l = -k.span / 2 + k.bend, r = k.span / 2 - k.bend, yc = k.thick + k.bend;
  p.L(l, 0, r, 0);
  p.L(l, k.thick, r, k.thick);
  p.Arc(l, yc, k.thick + k.bend, 180, 270, kCcw);
  p.Arc(l, yc, k.bend, 180, 270, kCcw);
  p.Arc(r, yc, k.thick + k.bend, 0, 270, kCw);
  p.Arc(r, yc, k.bend, 0, 270, kCw);
  // The legs end at the height of the flat view's round tip, which is the hole distance plus the
  // end radius.
  const double top = k.hole + k.end;
  for (double x : {-k.span / 2 - k.thick, -k.span / 2, k.span / 2 + k.thick, k.span / 2}) p.L(x, yc, x, top);
  p.L(k.span / 2, top, k.span / 2 + k.thick, top);
  p.L(-k.span / 2, top, -k.span / 2 - k.thick, top);
  if (axes) p.L(0, top + kOverhang, 0, -kOverhang, kAxis);
}

void StripSectionHatch(const Pen& p, const Strip& k, double angle) {
  // A refused hatch leaves without EndHatch, so the two calls stay paired. The four lines between
  // them enclose the cut, thickness by width.
  if (!p.Hatch(angle, p.HatchStep())) return;
  p.L(k.thick, -k.width / 2, k.thick, k.width / 2);
  p.L(k.thick, -k.width / 2, 0, -k.width / 2);
  p.L(k.thick, k.width / 2, 0, k.width / 2);
  p.L(0, -k.width / 2, 0, k.width / 2);
  p.EndHatch();
}

void DrawBracketStrip(TThing& part, bool pos6) {
  const Pen p(part, 1, part.SizeRow());
  if (!p.HasRow()) return;
  const Strip k = StripOf(p);
  const bool axes = p.Axes();
  switch (p.View()) {
    case boltset::kViewMain:
      // Inside an assembly the hole of pos. 6 lies under its axis.
      StripFlat(p, k, !(pos6 && p.Inner()));
      if (axes) StripFlatAxes(p, k);
      break;
    // The two brackets are turned a quarter against each other: where one shows its bent U the
    // other shows its legs end on, so the side and top views swap.
    case boltset::kViewSide: pos6 ? StripU(p, k, axes) : StripEnds(p, k, axes); break;
    case boltset::kViewTop: pos6 ? StripEnds(p, k, axes) : StripU(p, k, axes); break;
    case boltset::kViewSection:
      p.Arc(k.hole, 0, k.end, 90, 270, kCw);
      p.L(k.hole, k.width / 2, 0, k.width / 2);
      p.L(k.hole, -k.width / 2, 0, -k.width / 2);
      p.L(0, k.width / 2, 0, -k.width / 2);
      // This line marks the inner face of the cut base and is the hatch's boundary on that side.
      p.L(k.thick, -k.width / 2, k.thick, k.width / 2);
      p.Circle(k.hole, 0, k.holeD / 2);
      StripSectionHatch(p, k, p.HatchAngle());
      if (axes) StripFlatAxes(p, k);
      break;
    default: break;
  }
}

// Bracket pos. 7: the plate with its eye, in the main view and the section.
void Pos7Plate(const Pen& p, bool holes) {
  const auto c = [&](int k) { return p.c(k); };
  // The eye has radius c(8) and touches x = c(3), so its left side is at c(3) - 2 * c(8). With
  // c(3) = 100 and c(8) = 20 the eye is centred on x = 80 and the edge rises at x = 60.
  const double foot = c(3) - 2 * c(8);
  // The height c(4) is measured down from the top of the eye at c(5) + c(8). With c(4) = 150, c(5)
  // = 100 and c(8) = 20 this gives -30, the lower end of the left edge, where the slanted edge
  // starts.
  const double leftTop = c(5) + c(8) - c(4);
  p.L(0, 0, foot - 5, 0);
  p.Arc(foot - 5, 5, 5, 0, -90, kCw);
  p.L(foot, 5, foot, c(5));
  p.Arc(c(3) - c(8), c(5), c(8), 180, 0, kCw);
  // The start point is the right end of the eye's arc, so FilletCorner also draws the right edge
  // down to the fillet. Without a fillet both that edge and the slanted one are left out.
  const auto end =
      FilletCorner(p, {c(3), 0}, 90, {0, leftTop}, 15, Side::LeftAbove, kCw, {c(3), c(5)});
  if (end) p.L(*end, {0, leftTop});
  p.L(0, 0, 0, leftTop);
  if (!holes) return;
  const double fixX = c(3) - c(8) - 5, fixY = c(5) - c(10);
  p.Circle(fixX, fixY, c(7) / 2);
  // Inside an assembly only the fixing hole is drawn, without the eye's hole or the axis crosses.
  if (p.Inner()) return;
  p.Circle(c(3) - c(8), c(5), c(6) / 2);
  HoleCross(p, fixX, fixY, c(7) / 2);
  HoleCross(p, c(3) - c(8), c(5), c(6) / 2);
}

// Pos. 7 seen from the side (11) or from above (12): one plate at x0 .. x0 + thickness.
void Pos7Edge(const Pen& p, double x0) {
  const auto c = [&](int k) { return p.c(k); };
  const double x1 = x0 + c(9);
  if (p.Is(boltset::kViewSide)) {
    p.L(x0, c(8), x1, c(8));
    p.L(x0, c(8) - c(4), x1, c(8) - c(4));
    p.L(x0, c(8), x0, c(8) - c(4));
    p.L(x1, c(8), x1, c(8) - c(4));
  } else {
    p.L(x0, c(3) - c(8), x0, -c(8));
    p.L(x1, c(3) - c(8), x1, -c(8));
    // Here y is measured from the eye's centre, so the plate runs from c(3) - c(8) to -c(8). The
    // third line, at c(8), is the rising edge that Pos7Plate draws at x = foot.
    for (double y : {c(3) - c(8), -c(8), c(8)}) p.L(x0, y, x1, y);
  }
}

}  // namespace

void DrawBracket2001Pos4(TThing& part, int) { DrawBracketStrip(part, false); }

// Hatches the same rectangle as the section view, but with the angle negated, so the lines lean
// the other way.
void HatchBracket2001Pos4(TThing& part, int) {
  const Pen p(part, 1, part.SizeRow());
  if (p.HasRow()) StripSectionHatch(p, StripOf(p), -p.HatchAngle());
}

void DrawBracket2001Pos6(TThing& part, int) { DrawBracketStrip(part, true); }

void DrawBracket2001Pos7(TThing& part, int) {
  const Pen p(part, 1, part.SizeRow());
  if (!p.HasRow()) return;
  const double half = part.FLength() / 2;
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSection)) {
    Pos7Plate(p, true);
  } else if (p.Is(boltset::kViewSide) || p.Is(boltset::kViewTop)) {
    // FLength is the clear gap between the two plates. With a length of 60 and a thickness of 8
    // this plate fills -38 to -30, and the second one, drawn inside an assembly, 30 to 38.
    Pos7Edge(p, -half - p.c(9));
    if (p.Inner()) {
      Pos7Edge(p, half);
      return;
    }
    // The second axis is that of the fixing hole, measured from the eye: c(10) below it and 5 to
    // its left, the offsets Pos7Plate uses. Changing the 5 there means changing it here.
    const double y2 = p.Is(boltset::kViewSide) ? -p.c(10) : 5;
    for (double y : {0.0, y2}) p.L(-half - p.c(9) - kOverhang, y, -half + kOverhang, y, kAxis);
  }
}

// Unlike the full drawing, this shows both plates whether or not the part is inside an assembly,
// leaves out the holes and draws nothing in the section view.
void DrawBracketOutline2001Pos7(TThing& part, int) {
  const Pen p(part, 1, part.SizeRow());
  if (!p.HasRow()) return;
  const double half = part.FLength() / 2;
  if (p.Is(boltset::kViewMain)) {
    Pos7Plate(p, false);
  } else if (p.Is(boltset::kViewSide) || p.Is(boltset::kViewTop)) {
    Pos7Edge(p, -half - p.c(9));
    Pos7Edge(p, half);
  }
}

void DrawClamp2001(TThing& part, int) {
  const Pen p(part, 1, part.SizeRow());
  if (!p.HasRow()) return;
  const auto c = [&](int k) { return p.c(k); };
  // The origin is the first hole and c(11) the second. With c(11) = 60, c(12) = 30 and c(9) = 120
  // the top edge runs from -30 to 90.
  const double right = c(11) + c(12), left = right - c(9);
  const bool axes = p.Axes();
  const auto flanksAndHoles = [&](MathPoint leftStart) {
    // The flanks lean inwards at 60 degrees down to y = -c(5), so each fillet's centre lies above
    // the base and towards the middle, left of the right corner and right of the left one.
    const auto r = FilletCorner(p, {right, 0}, 60, {0, -c(5)}, 0, Side::LeftAbove, kCw, {right, 0});
    const auto l = FilletCorner(p, {left, 0}, -60, {0, -c(5)}, 0, Side::RightAbove, kCcw, leftStart);
    if (r && l) p.L(*r, *l);
    p.Circle(0, -c(6), c(7) / 2);
    p.Circle(c(11), -c(6), c(7) / 2);
    if (!axes) return;
    HoleCross(p, 0, -c(6), c(7) / 2);
    HoleCross(p, c(11), -c(6), c(7) / 2);
  };
  switch (p.View()) {
    case boltset::kViewMain:
      p.L(left, 0, right, 0);
      flanksAndHoles({left, 0});
      break;
    case boltset::kViewSection: {
      // The cut strip runs from the tail's cut end to the right flank, as its hatch does: its edges
      // reach the tail, and the left flank starts below the strip, whose cut face it would cross.
      const double tail = c(13) - c(10);
      MathPoint a{}, b{};
      // These are the points where the flanks cross the strip's underside at y = -c(8). If either
      // is missing, the underside is left out and the left flank starts at the top edge.
      const bool strip =
          dt::IntersectLinLin(left, 0, -60, 0, -c(8), 0, a) && dt::IntersectLinLin(right, 0, 60, 0, -c(8), 0, b);
      p.L(tail, 0, right, 0);
      if (strip) p.L({tail, -c(8)}, b);
      p.L(tail, 0, tail, -c(8));
      flanksAndHoles(strip ? a : MathPoint{left, 0});
      if (axes) p.L(-c(10), kOverhang, -c(10), -c(8) - kOverhang, kAxis);
      break;
    }
    case boltset::kViewSide: {
      // The cross-section is an upturned U: b is the inner bend radius and yb the height of the
      // arc centres. With w = 40, t = 6 and b = 6 the left centre is (-28, -12), and its arcs
      // reach x = -40 and x = -34, where the leg's lines begin.
      const double w = c(3) / 2, t = c(8), b = c(14), yb = -(b + t);
      p.L(-w, -c(5), -w + t, -c(5));
      p.L(w, -c(5), w - t, -c(5));
      p.L(-w, -c(5), -w, yb);
      p.L(w, -c(5), w, yb);
      p.Arc(-w + b + t, yb, b + t, 180, 90, kCw);
      p.Arc(-w + b + t, yb, b, 180, 90, kCw);
      p.Arc(w - b - t, yb, b + t, 0, 90, kCcw);
      p.Arc(w - b - t, yb, b, 0, 90, kCcw);
      p.L(-w + t, -c(5), -w + t, yb);
      p.L(w - t, -c(5), w - t, yb);
      p.L(-w + t + b, -t, w - t - b, -t);
      p.L(-w + b + t, 0, w - b - t, 0);
      if (!axes) break;
      p.L(0, kOverhang, 0, -c(5) - kOverhang, kAxis);
      p.L(-kOverhang - w, -c(6), w + kOverhang, -c(6), kAxis);
      break;
    }
    case boltset::kViewTop: {
      const double w = c(3) / 2, n = c(4) / 2;
      p.L(left, w, right, w);
      p.L(left, -w, right, -w);
      p.L(right, w, right, -w);
      // The left edge is drawn in two pieces, leaving the slot's mouth open between -n and n.
      p.L(left, w, left, n);
      p.L(left, -w, left, -n);
      p.L(left, -n, -c(10), -n);
      p.L(left, n, -c(10), n);
      // Clockwise from 90 to 270 closes the slot on its right side, at x = c(13) - c(10), which is
      // the tail of the section view. The slot's edges meet the arc only where c(4) is twice
      // c(13).
      p.Arc(-c(10), 0, c(13), 90, 270, kCw);
      if (!axes) break;
      p.L(0, w + kOverhang, 0, -kOverhang - w, kAxis);
      p.L(-c(9) / 2 - kOverhang, 0, right + kOverhang, 0, kAxis);
      p.L(-c(10), c(14) + kOverhang, -c(10), -c(14) - kOverhang, kAxis);
      break;
    }
    default: break;
  }
}

namespace {

constexpr double kStopPressure = 0.6;

// The stop's pin: diameter and length by version, nominal diameter and pressure.
void StopSize(const TThing& part, double& d, double& length) {
  if (part.Version() == 1) {
    const double dn = part.Diameter();
    // The limits belong to the larger size: a diameter of 149 gives 8 by 45, 150 gives 10 by 60
    // and 400 gives 12 by 100.
    d = dn < 150 ? 8 : dn < 400 ? 10 : 12;
    length = dn < 150 ? 45 : dn < 400 ? 60 : 100;
  } else {
    d = 14;
    // The comparison is exact, so a pressure that is merely close to the constant takes the length
    // 180.
    length = part.Pressure() == kStopPressure ? 215 : 180;
  }
}

}  // namespace

void DrawStop2001(TThing& part, int) {
  // The pin uses no table, so the pen gets row -1; no p.c value may be read from it and HasRow is
  // not asked.
  const Pen p(part, 1, -1);
  double d = 0, length = 0;
  StopSize(part, d, length);
  const bool axes = p.Axes();
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSection)) {
    p.Circle(0, 0, d / 2);
    if (!axes) return;
    p.L(-d / 2 - kOverhang, 0, d / 2 + kOverhang, 0, kAxis);
    p.L(0, -d / 2 - kOverhang, 0, d / 2 + kOverhang, kAxis);
  } else if (p.Is(boltset::kViewSide) || p.Is(boltset::kViewTop)) {
    p.L(-d / 2, length / 2, d / 2, length / 2);
    p.L(-d / 2, -length / 2, d / 2, -length / 2);
    p.L(-d / 2, -length / 2, -d / 2, length / 2);
    p.L(d / 2, -length / 2, d / 2, length / 2);
    if (axes) p.L(0, -length / 2 - kOverhang, 0, length / 2 + kOverhang, kAxis);
  }
}

}  // namespace manway::parts
