// The nozzle, the flange and the half-rings of the manhole OST 26-2004-83.
#include <cmath>
#include <numbers>
#include <utility>

#include "hostapi/geometry.h"
#include "manway/part/part_pen.h"

namespace manway::parts {
namespace {

// Draws and hatches a nozzle, a flange and a half-ring from one row of the part's size table. Each
// entry point makes a Pen for the part and side and returns when the pen has no row. The view then
// picks the lines, and hatching happens in the section view alone, with the boundary sent between
// Hatch and EndHatch. The flange's section differs by side: the positive one shows the bolt seat,
// the other a screw hole. Flange2004 carries the row's sizes into helpers that drawing and
// hatching share, so a changed edge moves in both.
constexpr double kFaceStep = 3.0;      // the outer ring lies this much below the raised face
constexpr double kScrewHole = 3.5;     // radius of the half-rings' screw holes
constexpr double kCountersink = 6.0;   // radius of the countersink at the lowered face
// Equal to 6 - 3.5, the growth of the radius, so the countersink's flank stands at 45 degrees.
constexpr double kCountersinkDepth = 2.5;
constexpr double kHalfRingFlat = 3.0;  // the flat the half-ring's screw enters from


}  // namespace

void DrawNozzle2004(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  if (!p.HasRow()) return;
  const double r = p.c(2) / 2, ri = r - p.c(4), length = p.c(3) - p.c(5);
  DrawTube(p, r, ri, length);
}

void HatchNozzle2004(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  if (!p.HasRow() || !p.Is(boltset::kViewSection)) return;
  const double r = p.c(2) / 2, ri = r - p.c(4), length = p.c(3) - p.c(5);
  // The nozzle's boundary is drawn even when the host opened no hatch; only the closing needs one.
  const bool open = p.Hatch(p.HatchAngle(), p.HatchStep(), 0, 1.0);
  p.L(0, r, 0, ri);
  p.L(0, ri, length, ri);
  p.L(length, ri, length, r);
  p.L(length, r, 0, r);
  if (open) p.EndHatch();
}

namespace {

// Columns 2 to 15 of the size row, kept under their column numbers, with the radii and the depth
// derived from them. With c3 = 600, c6 = 25 and c9 = 40 the bolt circle has radius 300, rho2 is
// 275 and rho1 is 260.
struct Flange2004 {
  double c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c12, c13, c14, c15;
  double rho1() const { return c3 / 2 - c9; }
  double rho2() const { return c3 / 2 - c6; }
  double ring() const { return c4 / 2 + kFaceStep; }
  double low() const { return c8 - kFaceStep; }
};

Flange2004 Flange2004Of(const Pen& p) {
  const auto c = [&](int k) { return p.c(k); };
  // Filled by position, so this order must follow the member order of Flange2004.
  return {c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9), c(10), c(11), c(12), c(13), c(14), c(15)};
}

void FlangeRim(const Pen& p, const Flange2004& f) {
  p.L(0, 0, 0, f.c2 / 2);
  p.L(0, f.c2 / 2, f.low(), f.c2 / 2);
  p.L(f.low(), f.c2 / 2, f.low(), f.ring());
  // This edge advances by 3 while its radius drops by 3, and SeatEnd relies on that 45 degree
  // slope to turn a radius into a depth: c8 = 30, c4 = 400 and rho2 = 201 give 30 + 200 - 201 =
  // 29.
  p.L(f.low(), f.ring(), f.c8, f.c4 / 2);
}

void FlangeBore(const Pen& p, const Flange2004& f, bool closingLine) {
  if (f.c11 == 0) {
    p.L(0, f.c5 / 2, f.c8, f.c5 / 2);
    return;
  }
  p.L(f.c11, f.c5 / 2, f.c8, f.c5 / 2);
  p.L(f.c11, f.c5 / 2, 0, f.c5 / 2 + f.c11);
  // The chamfer's inner edge, seen across the bore behind the cut. The hatch passes false, because
  // there the line would enter the open bore and not bound any metal.
  if (closingLine) p.L(f.c11, f.c5 / 2, f.c11, 0);
}

// The slot seat's line at radius rho2 from the recess to the face: to the chamfer when it reaches it.
double SeatEnd(const Flange2004& f) { return f.rho2() < f.ring() ? f.c8 + f.c4 / 2 - f.rho2() : f.low(); }

void Seat(const Pen& p, const Flange2004& f) {
  p.L(0, f.rho1(), f.c10, f.rho1());
  p.L(f.c10, f.rho1(), f.c10, f.rho2());
  p.L(f.c10, f.rho2(), SeatEnd(f), f.rho2());
}

// Leaves out the line across the hole at x, since the hatch uses these sides too and its boundary
// must not cross the hole; FlangeViews adds that line for the drawing.
void ScrewHoleSides(const Pen& p, const Flange2004& f) {
  const double y1 = f.c3 / 2 - kScrewHole, y2 = f.c3 / 2 + kScrewHole, x = f.c8 - kFaceStep - kCountersinkDepth;
  p.L(0, y1, x, y1);
  p.L(0, y2, x, y2);
  p.L(x, y1, f.low(), f.c3 / 2 - kCountersink);
  p.L(x, y2, f.low(), f.c3 / 2 + kCountersink);
}

// Draws the floor and the two walls only. The mouth at c8 belongs to the caller, which decides how
// far the face line runs over it.
void Groove(const Pen& p, const Flange2004& f) {
  const double x = f.c8 - f.c13;
  p.L(x, f.c15 / 2, f.c8, f.c15 / 2);
  p.L(x, f.c14 / 2, f.c8, f.c14 / 2);
  p.L(x, f.c14 / 2, x, f.c15 / 2);
}

void FlangeTop(const Pen& p, const Flange2004& f) {
  const int n = f.c12 >= 1 ? static_cast<int>(f.c12) : 0;
  const Frame turned(0, 0, n >= 1 ? 180.0 / f.c12 : 0.0);
  // The angles that a width of c7 spans at the rim and at the bolt circle, which keep a slot's
  // sides parallel. With c7 = 20 and c2 = 400 the rim angle is 2 * asin(0.05), about 5.73 degrees.
  const double ao = 2 * AsinD(f.c7 / f.c2), ab = 2 * AsinD(f.c7 / f.c3);
  for (int i = 1; i <= n; ++i) {
    const double phi = 360.0 * i / f.c12;
    p.L(OnRadius(f.c2 / 2, phi + ao / 2), OnRadius(f.c3 / 2, phi + ab / 2));
    p.L(OnRadius(f.c2 / 2, phi - ao / 2), OnRadius(f.c3 / 2, phi - ab / 2));
    const MathPoint centre = OnRadius(f.c3 / 2, phi);
    if (phi <= 180) {
      p.Arc(centre.x, centre.y, f.c7 / 2, phi + 180, phi, kCcw);
    } else {
      p.Arc(centre.x, centre.y, f.c7 / 2, phi, phi - 180, kCw);
    }
  }
  for (int i = 1; i <= n; ++i) {
    const double phi = 360.0 * i / f.c12, next = 360.0 * (i + 1) / f.c12;
    // The rim between one slot and the next. For the last slot `next` passes 360 degrees and comes
    // round to the first.
    p.ArcP({0, 0}, f.c2 / 2, OnRadius(f.c2 / 2, phi + ao / 2), OnRadius(f.c2 / 2, next - ao / 2), kCcw);
  }
  p.Circle(0, 0, f.c4 / 2);
  if (f.rho2() > f.ring()) {
    p.Circle(0, 0, f.ring());
  } else if (n >= 1) {
    MathPoint q[2] = {};
    // Here the seats, circles of radius c6 about the bolt centres, bite into the ring's edge, so
    // only the arcs between them are drawn. The cut is worked out for the seat at 90 degrees,
    // which with eight slots is the second one.
    if (dt::IntersectCirCir(0, 0, f.ring(), 0, f.c3 / 2, f.c6, q) == 2) {
      // The order of the two points is settled by x: q[0] becomes the right one. Turned by one
      // step it is the near edge of the next seat, and the clockwise arc from there to q[1] covers
      // just the gap.
      if (q[0].x < q[1].x) std::swap(q[0], q[1]);
      const double step = 360.0 / f.c12;
      MathPoint a = Turned(q[0].x, q[0].y, 0, 0, step), b = q[1];
      p.ArcP({0, 0}, f.ring(), a, b, kCw);
      for (int i = 2; i <= n; ++i) {
        a = Turned(a.x, a.y, 0, 0, step);
        b = Turned(b.x, b.y, 0, 0, step);
        p.ArcP({0, 0}, f.ring(), a, b, kCw);
      }
    }
  }
  const Frame holes(0, 0, 90);
  // Two holes lie on the vertical diameter and a pair 5 degrees either side of the horizontal one.
  // With c3 = 600 the point h is about (-298.9, 26.1), and sign changes give the other three.
  const MathPoint h = Turned(-f.c3 / 2, 0, 0, 0, -5);
  const MathPoint centres[] = {{0, f.c3 / 2}, {0, -f.c3 / 2}, {h.x, h.y}, {-h.x, h.y}, {h.x, -h.y}, {-h.x, -h.y}};
  for (const MathPoint& c : centres) {
    p.Circle(c.x, c.y, kCountersink);
    p.Circle(c.x, c.y, kScrewHole);
  }
}

void FlangeViews(const Pen& p, bool outline) {
  const Flange2004 f = Flange2004Of(p);
  if (p.Is(boltset::kViewTop)) {
    // The top view is complete in one pass, so the negative side adds nothing, and the outline
    // variant leaves this view empty.
    if (!outline && p.s > 0) FlangeTop(p, f);
    return;
  }
  const bool section = p.Is(boltset::kViewSection);
  if (!section && !p.Is(boltset::kViewMain) && !p.Is(boltset::kViewSide)) return;
  FlangeRim(p, f);
  // The groove shows in the section only; in the main and side views version 2 gets the same
  // unbroken face line as the others.
  const bool grooved = p.Version() == 2 && section;
  if (grooved && outline) {
    p.L(f.c8, f.c4 / 2, f.c8, f.c15 / 2);
    p.L(f.c8, f.c14 / 2, f.c8, 0);
  } else if (grooved && p.Inner()) {
    // The gasket fills the groove up to its centre line.
    p.L(f.c8, f.c4 / 2, f.c8, f.c15 / 2 - (f.c15 - f.c14) / 4);
    p.L(f.c8, f.c14 / 2, f.c8, 0);
  } else {
    p.L(f.c8, f.c4 / 2, f.c8, 0);
  }
  if (!section) {
    p.L(f.low(), f.ring(), f.low(), 0);
    return;
  }
  FlangeBore(p, f, true);
  if (p.s > 0) {
    Seat(p, f);
  } else {
    ScrewHoleSides(p, f);
    const double x = f.c8 - kFaceStep - kCountersinkDepth;
    p.L(x, f.c3 / 2 - kScrewHole, x, f.c3 / 2 + kScrewHole);
  }
  if (p.Version() == 2) Groove(p, f);
}

}  // namespace

void DrawFlange2004(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  if (p.HasRow()) FlangeViews(p, false);
}

void DrawFlangeOutline2004(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  if (p.HasRow()) FlangeViews(p, true);
}

void HatchFlange2004(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  if (!p.HasRow() || !p.Is(boltset::kViewSection)) return;
  const Flange2004 f = Flange2004Of(p);
  if (!p.Hatch(p.HatchAngle(), p.HatchStep())) return;
  // With c11 = 0 this falls back to the bore radius, so the same boundary closes for a bore
  // without a chamfer.
  const double boreTop = f.c5 / 2 + f.c11;
  FlangeBore(p, f, false);
  if (side > 0) {
    p.L(0, f.rho1(), 0, boreTop);
    p.L(0, f.rho1(), f.c10, f.rho1());
    p.L(f.c10, f.rho1(), f.c10, f.rho2());
    // A seat that reaches into the ring ends on its sloped edge, and the flat at low() drops out
    // of the boundary; otherwise that flat has to be walked before the slope.
    if (f.rho2() < f.ring()) {
      p.L(f.c10, f.rho2(), SeatEnd(f), f.rho2());
      p.L(SeatEnd(f), f.rho2(), f.c8, f.c4 / 2);
    } else {
      p.L(f.c10, f.rho2(), f.low(), f.rho2());
      p.L(f.low(), f.rho2(), f.low(), f.ring());
      p.L(f.low(), f.ring(), f.c8, f.c4 / 2);
    }
  } else {
    p.L(0, f.c2 / 2, f.low(), f.c2 / 2);
    // The screw hole splits this half into an inner and an outer piece, so the back and front
    // faces are each drawn in two lines that stop at the hole and at the countersink.
    p.L(0, f.c3 / 2 - kScrewHole, 0, boreTop);
    p.L(0, f.c3 / 2 + kScrewHole, 0, f.c2 / 2);
    p.L(f.low(), f.c3 / 2 - kCountersink, f.low(), f.ring());
    p.L(f.low(), f.c3 / 2 + kCountersink, f.low(), f.c2 / 2);
    ScrewHoleSides(p, f);
    p.L(f.low(), f.ring(), f.c8, f.c4 / 2);
  }
  if (p.Version() == 2) {
    p.L(f.c8, f.c4 / 2, f.c8, f.c15 / 2);
    p.L(f.c8, f.c14 / 2, f.c8, f.c5 / 2);
    Groove(p, f);
  } else {
    p.L(f.c8, f.c4 / 2, f.c8, f.c5 / 2);
  }
  p.EndHatch();
}

// The side is ignored and the pen is fixed at 1, because each view draws the whole shape in one
// call.
void DrawHalfRing2004(TThing& part, int) {
  const Pen p(part, 1, part.SizeRow());
  if (!p.HasRow()) return;
  const double a = p.c(2) / 2, b = p.c(3);
  const bool ownFrame = part.Id() == 1027 && p.Is(boltset::kViewSide);
  const Frame frame(ownFrame ? -b : 0, 0, ownFrame ? 90 : -90);
  switch (p.View()) {
    case boltset::kViewMain:
      p.L(-a, 0, a, 0);
      p.L(-a, -b, a, -b);
      p.Arc(-a, -b / 2, b / 2, 90, 270, kCcw);
      p.Arc(a, -b / 2, b / 2, 90, 270, kCw);
      break;
    case boltset::kViewSide:
      p.L(1, 0, 1, -b);
      p.L(1, 0, a, 0);
      p.L(1, -b, a, -b);
      p.Arc(a, -b / 2, b / 2, 90, 270, kCw);
      break;
    case boltset::kViewTop: {
      // The bar's centre line runs at radius a, as the main view and the section have it.
      p.Arc(0, 0, a + b / 2, 1, 179, kCcw);
      p.Arc(0, 0, a - b / 2, 1, 179, kCcw);
      const MathPoint q = Turned(-(a + b / 2), 0, 0, 0, -1);
      p.L(q, {q.x + b, q.y});
      p.L({-q.x, q.y}, {-q.x - b, q.y});
      break;
    }
    case boltset::kViewSection: {
      p.Circle(-a, -b / 2, b / 2);
      p.Circle(a, -b / 2, b / 2);
      p.L(-a, 0, a, 0);
      p.L(-a, -b, a, -b);
      const double flat = -b + kHalfRingFlat;
      // Half the width of the flat, a chord 3 above the bottom of a circle of diameter b: b = 12
      // gives sqrt(9 * 3), about 5.2. The max keeps the root real for a bar thinner than 3.
      const double w = std::sqrt(std::max(0.0, (b - kHalfRingFlat) * kHalfRingFlat));
      // The height at which the screw hole's side leaves the round bar. With b = 12 it is -(6 -
      // sqrt(144 - 49) / 2), about -1.13; a bar thinner than 7 gets its centre height instead of a
      // failed root.
      const double top = -(b / 2 - std::sqrt(std::max(0.0, b * b - 4 * kScrewHole * kScrewHole)) / 2);
      p.L(a - w, flat, a + w, flat);
      p.L(a - kScrewHole, flat, a - kScrewHole, top);
      p.L(a + kScrewHole, flat, a + kScrewHole, top);
      // The outlines are already drawn, so leaving here loses the hatch alone. What follows
      // repeats them as closed boundaries: the left bar whole, the right one as two pieces beside
      // the screw hole.
      if (!p.Hatch(p.HatchAngle(), p.HatchStep() / 10)) break;
      p.Circle(-a, -b / 2, b / 2);
      p.L(a - w, flat, a - kScrewHole, flat);
      p.L(a + kScrewHole, flat, a + w, flat);
      p.L(a - kScrewHole, flat, a - kScrewHole, top);
      p.L(a + kScrewHole, flat, a + kScrewHole, top);
      p.ArcP({a, -b / 2}, b / 2, {a - w, flat}, {a - kScrewHole, top}, kCw);
      p.ArcP({a, -b / 2}, b / 2, {a + w, flat}, {a + kScrewHole, top}, kCcw);
      p.EndHatch();
      break;
    }
    default: break;
  }
}

}  // namespace manway::parts
