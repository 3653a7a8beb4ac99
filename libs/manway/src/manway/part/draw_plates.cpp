// The nozzle and cover plate of OST 26-2001-83, the clamp's section, the cover of OST 26-2004-83 and
// the fixed plates 1029 and 1030 of the hinge and lifting devices.
#include <cmath>
#include <numbers>

#include "hostapi/geometry.h"
#include "manway/part/part_pen.h"

namespace manway::parts {
namespace {

// Draws and hatches a nozzle with its collar, a round cover plate, a clamp's section, a slotted
// cover and two fixed plates. The table-driven parts lie along x and draw nothing without a row;
// their hatches stroke closed contours of their own, so sizes derived in a drawing function and in
// its hatch have to agree. The slotted cover passes its row through CoverColumns first, which
// hides the column shift between versions from the code after it. The two fixed plates use
// constant coordinates, turned by a Frame in most views.
constexpr double kPlate = 8.0;     // the fixed plates are this thick


}  // namespace

void DrawNozzle2001(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  if (!p.HasRow()) return;
  const auto c = [&](int k) { return p.c(k); };
  // A row gives the pipe either by its bore c(2) or, when that is 0, by its outer diameter c(3);
  // c(11) is the wall. 100 with a wall of 5 gives D = 110 and d = 100, while 0 and 108 with a wall
  // of 4 give D = 108 and d = 100. HatchNozzle2001 repeats this rule.
  const double D = c(2) != 0 ? c(2) + 2 * c(11) : c(3);
  const double d = c(2) != 0 ? c(2) : c(3) - 2 * c(11);
  const double collar = c(7) - c(8);
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSide)) {
    p.L(0, D / 2, collar, D / 2);
    p.L(0, D / 2, 0, 0);
    p.L(c(7), c(4) / 2, c(7), 0);
    p.L(c(7), c(4) / 2, collar, c(4) / 2);
    p.L(collar, 0, collar, c(4) / 2);
  } else if (p.Is(boltset::kViewTop)) {
    for (double diameter : {c(4), d, c(5), c(6), D}) p.Circle(0, 0, diameter / 2);
  } else if (p.Is(boltset::kViewSection)) {
    const double bore = c(7) - c(10);
    p.L(0, D / 2, c(7), D / 2);
    p.L(0, d / 2, bore, d / 2);
    p.L(0, D / 2, 0, 0);
    p.L(bore, D / 2, bore, 0);
    if (p.Inner()) {
      // The groove stays open for the gasket that sits in it.
      p.L(c(7), c(5) / 2, c(7), 0);
      // The upper face line runs past the groove's edge to its mean radius: c(6) = 120 and c(5) =
      // 100 give 60 - 5 = 55, which leaves 55 down to 50 open.
      p.L(c(7), c(6) / 2 - (c(6) - c(5)) / 4, c(7), c(4) / 2);
    } else {
      p.L(c(7), c(4) / 2, c(7), 0);
    }
    p.L(c(7), c(4) / 2, collar, c(4) / 2);
    p.L(collar, D / 2, collar, c(4) / 2);
    p.L(c(7), c(6) / 2, c(7) - c(9), c(6) / 2);
    p.L(c(7) - c(9), c(6) / 2, c(7) - c(9), c(5) / 2);
    p.L(c(7) - c(9), c(5) / 2, c(7), c(5) / 2);
  } else {
    return;
  }
  // Views that drew nothing have already returned, so they get no centre lines either.
  if (!p.Axes()) return;
  if (p.Is(boltset::kViewTop)) {
    const double r = c(4) / 2 + kOverhang;
    p.L(-r, 0, r, 0, kAxis);
    p.L(0, -r, 0, r, kAxis);
  } else {
    p.L(-kOverhang, 0, c(7) + kOverhang, 0, kAxis);
  }
}

void HatchNozzle2001(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  if (!p.HasRow()) return;
  const auto c = [&](int k) { return p.c(k); };
  const double D = c(2) != 0 ? c(2) + 2 * c(11) : c(3);
  const double d = c(2) != 0 ? c(2) : c(3) - 2 * c(11);
  const double bore = c(7) - c(10), collar = c(7) - c(8);
  if (p.Hatch(p.HatchAngle(), p.HatchStep())) {
    p.L(0, D / 2, bore, D / 2);
    p.L(0, d / 2, bore, d / 2);
    p.L(0, D / 2, 0, d / 2);
    p.L(bore, D / 2, bore, d / 2);
    p.EndHatch();
  }
  // The collar is a second closed area with the angle reversed, so that it reads as a separate
  // piece from the pipe. It is bounded at D/2, where the pipe's outer surface lies.
  if (p.Hatch(-p.HatchAngle(), p.HatchStep())) {
    p.L(collar, D / 2, c(7), D / 2);
    p.L(c(7), c(4) / 2, c(7), c(6) / 2);
    p.L(c(7), c(5) / 2, c(7), D / 2);
    p.L(c(7), c(4) / 2, collar, c(4) / 2);
    p.L(collar, D / 2, collar, c(4) / 2);
    p.L(c(7), c(6) / 2, c(7) - c(9), c(6) / 2);
    p.L(c(7) - c(9), c(6) / 2, c(7) - c(9), c(5) / 2);
    p.L(c(7) - c(9), c(5) / 2, c(7), c(5) / 2);
    p.EndHatch();
  }
}

void DrawCoverPlate2001(TThing& part, int) {
  // The side is ignored: the rectangle spans both halves, from -D/2 to D/2, in one call.
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow()) return;
  const double D = p.c(3), t = p.c(4);
  const bool top = p.Is(boltset::kViewTop) || p.Is(boltset::kViewAlong);
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSide)) {
    Rect(p, 0, -D / 2, t, D / 2);
  } else if (top) {
    p.Circle(0, 0, D / 2);
  } else if (p.Is(boltset::kViewSection)) {
    Rect(p, 0, -D / 2, t, D / 2);
    HatchCoverPlate2001(part, 1);
  } else {
    return;
  }
  if (!p.Axes()) return;
  if (top) {
    p.L(-(D / 2 + kOverhang), 0, D / 2 + kOverhang, 0, kAxis);
    p.L(0, -(D / 2 + kOverhang), 0, D / 2 + kOverhang, kAxis);
  } else {
    p.L(-kOverhang, 0, t + kOverhang, 0, kAxis);
  }
}

void HatchCoverPlate2001(TThing& part, int) {
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow() || !p.Hatch(p.HatchAngle(), p.HatchStep())) return;
  Rect(p, 0, -p.c(3) / 2, p.c(4), p.c(3) / 2);
  p.EndHatch();
}

void HatchClamp2001(TThing& part, int) {
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow()) return;
  const auto c = [&](int k) { return p.c(k); };
  dt::MathPoint P{};
  // P ends the clamp's sloping edge, a 60 degree line through (c(11) + c(12), 0), at the depth
  // c(8): 40 and 20 give x = 40 - 20 / tan 60 = 28.45. It is solved before Hatch so that a failure
  // leaves no boundary open.
  if (!dt::IntersectLinLin(c(11) + c(12), 0, 60, 0, -c(8), 0, P)) return;
  if (!p.Hatch(p.HatchAngle(), p.HatchStep())) return;
  p.L(c(13) - c(10), 0, c(11) + c(12), 0);
  p.L(c(13) - c(10), 0, c(13) - c(10), -c(8));
  p.L({c(13) - c(10), -c(8)}, P);
  p.L({c(11) + c(12), 0}, P);
  p.EndHatch();
}

namespace {

// The columns of the cover 1025 by version: version 2 moves the slot sizes two columns right and
// adds a collar (c5, c6 its diameters, c13 its depth).
struct Cover2004 {
  double c2, c3, c4, depth, cone, length, slot, width, count;
  bool collar;
  double c5, c6, c13;
};

bool CoverColumns(const Pen& p, Cover2004& k) {
  if (!p.HasRow() || (p.Version() != 1 && p.Version() != 2)) return false;
  const int shift = p.Version() == 2 ? 2 : 0;
  // Filled by position, so the order must match the struct. c5, c6 and c13 are read for both
  // versions but count as collar sizes only when collar is set; in version 1 columns 5 and 6 are
  // the depth and cone already read.
  k = {p.c(2),         p.c(3),         p.c(4),         p.c(5 + shift), p.c(6 + shift), p.c(7 + shift),
       p.c(8 + shift), p.c(9 + shift), p.c(10 + shift), shift != 0,    p.c(5),         p.c(6),
       p.c(13)};
  return true;
}

void CoverTop2004(const Pen& p, const Cover2004& k) {
  const int n = static_cast<int>(k.count);
  // Half angles under which the slot's width is seen at each diameter; using a different angle at
  // each radius keeps the slot's walls parallel. A width of 20 at c2 = 400 gives asin 0.05 = 2.87
  // degrees.
  const double a2 = AsinD(k.width / k.c2), a3 = AsinD(k.width / k.c3), a8 = AsinD(k.width / k.slot);
  // A count of 0 gives a step of 0, and the loops below then do not run.
  const double step = n >= 1 ? 360.0 / n : 0.0;
  {
    // The half-step turn is confined to this block. The later loop adds 180 / n to its own angle,
    // so an outer turn still in force would count twice.
    const Frame turned(0, 0, n >= 1 ? 180.0 / n : 0.0);
    for (int i = 0; i < n; ++i) {
      const double phi = i * step;
      p.L(OnRadius(k.c2 / 2, phi + a2), OnRadius(k.c3 / 2, phi + a3));
      p.L(OnRadius(k.c2 / 2, phi - a2), OnRadius(k.c3 / 2, phi - a3));
      const MathPoint end = OnRadius(k.c3 / 2, phi);
      // Both branches draw the same half circle at the slot's foot; the second avoids angles above
      // 360. For phi = 270 it runs from 270 to 90 clockwise where the first would start at 450.
      if (phi <= 180) {
        p.Arc(end.x, end.y, k.width / 2, phi + 180, phi, kCcw);
      } else {
        p.Arc(end.x, end.y, k.width / 2, phi, phi - 180, kCw);
      }
    }
    for (int i = 1; i <= n; ++i) {
      // The rim is drawn only between slots: with 4 slots and a2 = 2.87 the first piece runs from
      // 92.87 to 177.13.
      const MathPoint from = OnRadius(k.c2 / 2, i * step + a2), to = OnRadius(k.c2 / 2, (i + 1) * step - a2);
      p.ArcP({0, 0}, k.c2 / 2, from, to, kCcw);
    }
  }
  for (int i = 1; i <= n; ++i) {
    const Frame turned(0, 0, 180.0 / n + i * step);
    p.Arc(0, k.c3 / 2, k.slot / 2, 90 - a8, 90 + a8, kCcw);
  }
}

}  // namespace

void DrawCover2004(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  Cover2004 k{};
  if (!CoverColumns(p, k)) return;
  if (p.Is(boltset::kViewTop)) {
    // The top view is a full circle, so one side draws it and the other adds nothing.
    if (side > 0) CoverTop2004(p, k);
    return;
  }
  const bool section = p.Is(boltset::kViewSection);
  if (!section && !p.Is(boltset::kViewMain) && !p.Is(boltset::kViewSide)) return;
  // coneY is c4/2 + coneX, a 45 degree flank: length 50, cone 10 and c4 = 300 give the point (40,
  // 190). cone is thus the wall left between coneX and the back at length.
  const double coneX = k.length - k.cone, coneY = k.c4 / 2 - k.cone + k.length;
  if (!k.collar) {
    p.L(0, k.c4 / 2, 0, k.c2 / 2);
    p.L(0, k.c4 / 2, coneX, coneY);
    if (!section) p.L(0, k.c4 / 2, 0, 0);
  } else if (!section) {
    p.L(0, k.c4 / 2, 0, k.c2 / 2);
    // The collar carries the same 45 degree flank on to x = -c13: with c4 = 300 and c13 = 5 it
    // starts at (-5, 145).
    p.L(-k.c13, k.c4 / 2 - k.c13, coneX, coneY);
    p.L(0, k.c4 / 2, 0, 0);
  } else {
    p.L(0, k.c5 / 2, 0, k.c2 / 2);
    p.L(0, k.c4 / 2, 0, k.c6 / 2);
    p.L(0, k.c5 / 2, -k.c13, k.c5 / 2);
    p.L(0, k.c6 / 2, -k.c13, k.c6 / 2);
    p.L(-k.c13, k.c5 / 2, -k.c13, k.c4 / 2 - k.c13);
    p.L(0, k.c4 / 2, coneX, coneY);
  }
  p.L(coneX, coneY, coneX, 0);
  p.L(0, k.c2 / 2, k.length, k.c2 / 2);
  p.L(k.length, k.c2 / 2, k.length, 0);
  if (k.collar && !section) {
    p.L(0, k.c5 / 2, -k.c13, k.c5 / 2);
    p.L(-k.c13, k.c5 / 2, -k.c13, 0);
  }
  // Only the upper half is cut through a slot. Its floor lies at c3/2 - depth, and a seat of
  // diameter slot is sunk 1 deep into the back.
  if (section && side > 0) {
    const double hi = k.c3 / 2 + k.slot / 2, lo = k.c3 / 2 - k.slot / 2;
    p.L(k.length - 1, hi, k.length, hi);
    p.L(k.length - 1, lo, k.length, lo);
    p.L(k.length - 1, hi, k.length - 1, lo);
    p.L(0, k.c3 / 2 - k.depth, k.length - 1, k.c3 / 2 - k.depth);
  }
}

void HatchCover2004(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  Cover2004 k{};
  if (!p.Is(boltset::kViewSection) || !CoverColumns(p, k)) return;
  if (!p.Hatch(p.HatchAngle(), p.HatchStep())) return;
  const double coneX = k.length - k.cone, coneY = k.c4 / 2 - k.cone + k.length;
  // The hatching ends at the slot's floor on the upper side and at the full rim c2/2 on the lower
  // one, matching what DrawCover2004 shows.
  const double front = side > 0 ? k.c3 / 2 - k.depth : k.c2 / 2;
  // Each half is hatched by itself, so the contour has to be closed along the axis.
  p.L(coneX, 0, k.length, 0);
  if (k.collar) {
    p.L(0, k.c4 / 2, 0, k.c6 / 2);
    p.L(0, k.c5 / 2, -k.c13, k.c5 / 2);
    p.L(0, k.c6 / 2, -k.c13, k.c6 / 2);
    p.L(-k.c13, k.c5 / 2, -k.c13, k.c6 / 2);
    p.L(0, k.c5 / 2, 0, front);
  } else {
    p.L(0, k.c4 / 2, 0, front);
  }
  p.L(0, k.c4 / 2, coneX, coneY);
  p.L(coneX, coneY, coneX, 0);
  if (side < 0) {
    p.L(0, k.c2 / 2, k.length, k.c2 / 2);
    p.L(k.length, k.c2 / 2, k.length, 0);
  } else {
    // The upper contour steps round the seat: along the slot's floor to length - 1, down to lo,
    // out to the back, then to the axis.
    const double lo = k.c3 / 2 - k.slot / 2;
    p.L(k.length, lo, k.length, 0);
    p.L(k.length - 1, lo, k.length, lo);
    p.L(k.length - 1, front, k.length - 1, lo);
    p.L(0, front, k.length - 1, front);
  }
  p.EndHatch();
}

void DrawPart1029(TThing& part, int) {
  const Pen p(part, 1, -1);
  // FLength() is the clear distance between the two plates of an assembly: 40 puts them at 20 to
  // 28 on either side. On its own the part is one plate, centred on the axis.
  const double gap = part.FLength() / 2;
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSection)) {
    const Frame turned(0, 0, -90);
    p.L(0, 0, 0, 25);
    p.L(0, 25, 115, 38);
    p.Arc(115, 8, 30, 90, 0, kCw);
    p.L(145, 8, 145, -38);
    p.Arc(115, -38, 30, 0, 180, kCw);
    // A slot 18 wide between x = 106 and 124, with end centres at -36 and -28, so 26 long overall.
    p.Arc(115, -36, 9, 0, 180, kCw);
    p.Arc(115, -28, 9, 0, 180, kCcw);
    p.L(124, -28, 124, -36);
    p.L(106, -28, 106, -36);
    p.L(85, -38, 85, -5);
    p.Arc(80, -5, 5, 90, 0, kCw);
    p.L(0, 0, 80, 0);
  } else if (p.Is(boltset::kViewSide)) {
    const Frame turned(0, 0, 90);
    if (p.Inner()) {
      Rect(p, -gap - kPlate, -68, -gap, 38);
      Rect(p, gap, -68, gap + kPlate, 38);
    } else {
      Rect(p, -kPlate / 2, -68, kPlate / 2, 38);
    }
  } else if (p.Is(boltset::kViewTop)) {
    const Frame turned(0, 0, -90);
    if (p.Inner()) {
      // Here x counts from the slot's centre line, which is 115 in the main view: its 0 to 145
      // becomes -115 to 30.
      Rect(p, -115, -gap - kPlate, 30, -gap);
      Rect(p, -115, gap, 30, gap + kPlate);
    } else {
      Rect(p, -115, -kPlate / 2, 30, kPlate / 2);
    }
  }
}

void DrawPart1030(TThing& part, int) {
  const Pen p(part, 1, -1);
  const double gap = part.FLength() / 2;
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSection)) {
    const Frame turned(0, 0, -90);
    p.Arc(0, 0, 30, 180, 0, kCw);
    p.L(-30, 0, -30, -30);
    p.Arc(-35, -30, 5, 0, -90, kCw);
    p.L(-35, -35, -105, -35);
    p.L(-105, -35, -120, -50);
    p.L(-120, -50, -120, -125);
    // The fillet of the corner between the two legs: its tangent points lie on the legs themselves.
    const MathPoint start{-120, -125}, end{30, 0};
    MathPoint corner{};
    dt::Coupling fillets[4];
    // The first leg rises at 15 degrees from start and the second is vertical through end, so they
    // meet at (30, -84.81). The solver offers fillets in the other angles of the crossing too,
    // hence the test in the loop.
    const int n = dt::CouplingLineLine(start.x, start.y, 15, end.x, end.y, 90, 15, fillets);
    if (dt::IntersectLinLin(start.x, start.y, 15, end.x, end.y, 90, corner)) {
      const auto between = [](MathPoint q, MathPoint a, MathPoint b) {
        // t is the projection of q on the leg, left multiplied by the leg's length; comparing it
        // with the squared length tells whether q lies between a and b without a division or a
        // root.
        const double t = (q.x - a.x) * (b.x - a.x) + (q.y - a.y) * (b.y - a.y);
        return t >= 0 && t <= (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
      };
      for (int i = 0; i < n; ++i) {
        const dt::Coupling& f = fillets[i];
        if (!between(f.onFirst, start, corner) || !between(f.onSecond, corner, end)) continue;
        p.ArcP(f.centre, 15, f.onFirst, f.onSecond, kCcw);
        // The legs are drawn here because they stop at the tangent points, about 11.5 short of the
        // corner; if no fillet passes the test, neither leg is drawn.
        p.L(start, f.onFirst);
        p.L(f.onSecond, end);
        break;
      }
    }
    p.Circle(8, -45, 7.5);
  } else if (p.Is(boltset::kViewTop)) {
    const Frame turned(0, 0, -90);
    if (p.Inner()) {
      Rect(p, -120, -gap - kPlate, 30, -gap);
      Rect(p, -120, gap, 30, gap + kPlate);
    } else {
      Rect(p, -120, -kPlate / 2, 30, kPlate / 2);
    }
  } else if (p.Is(boltset::kViewSide)) {
    if (p.Inner()) {
      // The limits -125 and 30 are the lowest and highest points of the main profile, so they must
      // follow any change to it.
      Rect(p, -125, gap, 30, gap + kPlate);
      Rect(p, -125, -gap - kPlate, 30, -gap);
    } else {
      Rect(p, -125, -kPlate / 2, 30, kPlate / 2);
    }
  }
}

}  // namespace manway::parts
