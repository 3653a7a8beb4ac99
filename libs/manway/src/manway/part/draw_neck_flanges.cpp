// The neck flanges of the shell manholes: 1020 after GOST 28759.3 and 1021 after GOST 28759.4, the
// latter with a groove for the octagonal ring.
#include "hostapi/geometry.h"
#include "manway/part/part_pen.h"

namespace manway::parts {
namespace {

// Draws two neck flanges as half profiles: x runs along the axis from the neck's end at 0 to the
// sealing face, y is the distance from the axis, and the side argument picks the half. Each flange
// has a drawing, an outline and a hatch, which share one struct of row values but stroke the
// contour separately, so a change of shape has to be made in each. The hatches make their early
// returns before a boundary is opened, so an opened one reaches EndHatch.
constexpr double kRaised = 3.0;      // the raised face stands this far above the plate
constexpr double kRecess = 5.0;      // depth of 1020's recess or groove
constexpr double kNeckFillet = 7.0;  // 1021's neck meets the plate in this radius
constexpr double kNeckTaper = 3.0;   // 1021's neck: 1 in 3
constexpr double kRingSlope = 0.42;  // the octagonal ring groove's flank

// Row values plus what follows from them: xb and xf are the plate's back and front, hu and hl the
// upper and lower edges of the bolt hole. With c4 = 200 and c14 = 20 these edges lie at 110 and
// 90.
struct Neck1020 {
  double c3, c4, c5, c6, c7, c10, c11, c12, c13, c14, D;
  double xb() const { return c13 - c12; }
  double xf() const { return c13 - kRaised; }
  double hu() const { return c4 / 2 + c14 / 2; }
  double hl() const { return c4 / 2 - c14 / 2; }
};

Neck1020 Neck1020Of(const Pen& p) {
  const auto c = [&](int k) { return p.c(k); };
  // The braces fill the struct by position, so this list must keep the order of the fields.
  return {c(3), c(4), c(5), c(6), c(7), c(10), c(11), c(12), c(13), c(14), p.part.Diameter()};
}

// Both versions slope at 45 degrees over the height of the raised face, but c6 is measured at
// different ends: with c6 = 100, version 1 runs from 50 down to 47, the others from 53 down to 50.
void Chamfer1020(const Pen& p, const Neck1020& f) {
  if (p.Version() == 1) {
    p.L(f.xf(), f.c6 / 2, f.c13, f.c6 / 2 - kRaised);
  } else {
    p.L(f.xf(), f.c6 / 2 + kRaised, f.c13, f.c6 / 2);
  }
}

// The lower hole line of the section: to the plate's face, or to the chamfer it reaches.
double LowerHoleEnd(const Pen& p, const Neck1020& f) {
  // Past this test the hole's edge meets the chamfer, which loses one unit of y per unit of x.
  // With c6 = 100 its foot is at 53, so a hole edge at 51 ends 2 beyond xf().
  if (p.Version() == 1 || f.c6 / 2 + kRaised < f.hl()) return f.xf();
  return f.xf() - f.hl() + f.c6 / 2 + kRaised;
}

void Views1020(const Pen& p, bool outline) {
  const Neck1020 f = Neck1020Of(p);
  const int v = p.Version();
  // Other versions have no contour here: their section shows at most the hole lines, and the
  // remaining views stay empty.
  const bool profile = v == 1 || v == 3;
  const bool section = p.Is(boltset::kViewSection);
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSide)) {
    if (!profile) return;
    p.L(0, 0, 0, f.c10 / 2);
    p.L(0, f.c10 / 2, f.xb(), f.c11 / 2);
    p.L(f.xb(), 0, f.xb(), f.c3 / 2);
    p.L(f.xb(), f.c3 / 2, f.xf(), f.c3 / 2);
    p.L(f.xf(), f.c3 / 2, f.xf(), 0);
    Chamfer1020(p, f);
    const double face = v == 1 ? f.c6 / 2 - kRaised : f.c6 / 2;
    p.L(f.c13, face, f.c13, 0);
    return;
  }
  if (!section) return;
  if (!outline) {
    p.L(f.xb(), f.hu(), f.xf(), f.hu());
    p.L(f.xb(), f.hl(), LowerHoleEnd(p, f), f.hl());
  }
  if (!profile) return;
  p.L(0, 0, 0, f.c10 / 2);
  p.L(0, f.c10 / 2, f.xb(), f.c11 / 2);
  p.L(f.xb(), f.c11 / 2, f.xb(), f.c3 / 2);
  p.L(f.xb(), f.c3 / 2, f.xf(), f.c3 / 2);
  if (v == 1) {
    p.L(f.xf(), f.c3 / 2, f.xf(), f.c6 / 2);
    Chamfer1020(p, f);
    p.L(f.c13, f.c6 / 2 - kRaised, f.c13, 0);
    // Version 1's recess is open from c5/2 down to the axis, so the bore line at D/2 stops at the
    // recess floor and not at the face.
    p.L(f.c13, f.c5 / 2, f.c13 - kRecess, f.c5 / 2);
    p.L(f.c13 - kRecess, f.c5 / 2, f.c13 - kRecess, 0);
    p.L(0, f.D / 2, f.c13 - kRecess, f.D / 2);
    return;
  }
  p.L(f.xf(), f.c3 / 2, f.xf(), f.c6 / 2 + kRaised);
  Chamfer1020(p, f);
  // c7 is the groove's width: c5 = 120 and c7 = 10 make it run from 60 down to 50. The outline
  // leaves this mouth open, while a flange on its own gets the face line straight across it.
  const double inner = f.c5 / 2 - f.c7;
  if (outline) {
    p.L(f.c13, f.c6 / 2, f.c13, f.c5 / 2);
    p.L(f.c13, 0, f.c13, inner);
  } else if (p.Inner()) {
    // The ring gasket fills the groove up to its centre line.
    p.L(f.c13, f.c6 / 2, f.c13, f.c5 / 2 - f.c7 / 2);
    p.L(f.c13, inner, f.c13, 0);
  } else {
    p.L(f.c13, f.c6 / 2, f.c13, 0);
  }
  p.L(f.c13, f.c5 / 2, f.c13 - kRecess, f.c5 / 2);
  p.L(f.c13 - kRecess, f.c5 / 2, f.c13 - kRecess, inner);
  p.L(f.c13 - kRecess, inner, f.c13, inner);
  p.L(0, f.D / 2, f.c13, f.D / 2);
}

}  // namespace

void DrawFlange1020(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  if (p.HasRow()) Views1020(p, false);
}

void DrawFlangeOutline1020(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  if (p.HasRow()) Views1020(p, true);
}

void HatchFlange1020(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  const int v = part.Version();
  // The view is not tested here, so choosing the section is left to the caller.
  if (!p.HasRow() || (v != 1 && v != 3)) return;
  const Neck1020 f = Neck1020Of(p);
  if (!p.Hatch(p.HatchAngle(), p.HatchStep())) return;
  if (v == 3) {
    const double end = LowerHoleEnd(p, f);
    p.L(f.xb(), f.hl(), end, f.hl());
    // The exact comparison holds because LowerHoleEnd returns xf() itself when the hole clears the
    // chamfer. Only then is a strip of the plate's face left between the two to close.
    if (end == f.xf()) p.L(f.xf(), f.hl(), f.xf(), f.c6 / 2 + kRaised);
  }
  p.L(0, f.D / 2, 0, f.c10 / 2);
  p.L(0, f.c10 / 2, f.xb(), f.c11 / 2);
  // The hole splits the plate in two: the lines at hl close the area below it and those at hu the
  // area above, so the hole stays blank.
  p.L(f.xb(), f.c11 / 2, f.xb(), f.hl());
  p.L(f.xb(), f.hu(), f.xb(), f.c3 / 2);
  p.L(f.xf(), f.c3 / 2, f.xf(), f.hu());
  p.L(f.xb(), f.hu(), f.xf(), f.hu());
  p.L(f.xb(), f.c3 / 2, f.xf(), f.c3 / 2);
  Chamfer1020(p, f);
  if (v == 1) {
    p.L(f.xf(), f.hl(), f.xf(), f.c6 / 2);
    p.L(f.xb(), f.hl(), f.xf(), f.hl());
    p.L(f.c13, f.c6 / 2 - kRaised, f.c13, f.c5 / 2);
    p.L(f.c13, f.c5 / 2, f.c13 - kRecess, f.c5 / 2);
    p.L(f.c13 - kRecess, f.c5 / 2, f.c13 - kRecess, f.D / 2);
    p.L(0, f.D / 2, f.c13 - kRecess, f.D / 2);
  } else {
    const double inner = f.c5 / 2 - f.c7;
    p.L(f.c13, f.c6 / 2, f.c13, f.c5 / 2);
    p.L(f.c13, f.c5 / 2, f.c13 - kRecess, f.c5 / 2);
    p.L(f.c13 - kRecess, f.c5 / 2, f.c13 - kRecess, inner);
    p.L(f.c13 - kRecess, inner, f.c13, inner);
    p.L(f.c13, inner, f.c13, f.D / 2);
    p.L(0, f.D / 2, f.c13, f.D / 2);
  }
  p.EndHatch();
}

namespace {

// Here the groove is c11 wide at its floor and opens towards the face by 0.42 of its depth c10 on
// each side: c11 = 8 and c10 = 10 give 8 + 2 * 4.2 = 16.4 at the face.
struct Neck1021 {
  double c2, c3, c4, c5, c6, c7, c8, c9, c10, c11, c13, D;
  double xb() const { return c9 - c8; }
  double xf() const { return c9 - kRaised; }
  double grooveOut() const { return c4 / 2 + c11 / 2 + kRingSlope * c10; }
  double grooveIn() const { return c4 / 2 - c11 / 2 - kRingSlope * c10; }
};

Neck1021 Neck1021Of(const Pen& p) {
  const auto c = [&](int k) { return p.c(k); };
  return {c(2), c(3), c(4), c(5), c(6), c(7), c(8), c(9), c(10), c(11), c(13), p.part.Diameter()};
}

// The fillet between the neck cone and the plate's back face: the one in their corner, outside the
// material (left of the face, above the cone).
bool NeckFillet(const Neck1021& f, dt::Coupling& out) {
  // 90 - atan 3 is 18.43 degrees, a rise of 1 in 3: c6 = 100 and xb() = 30 put the corner at (30,
  // 60). c7 only supplies a point on the vertical back line, so its value does not move the
  // fillet.
  const double coneAngle = 90 - dt::AtanD(kNeckTaper);
  dt::Coupling fillets[4];
  const int n = dt::CouplingLineLine(0, f.c6 / 2, coneAngle, f.xb(), f.c7 / 2, 90, kNeckFillet, fillets);
  MathPoint corner{};
  if (!dt::IntersectLinLin(0, f.c6 / 2, coneAngle, f.xb(), f.c7 / 2, 90, corner)) return false;
  for (int i = 0; i < n; ++i) {
    if (fillets[i].centre.x < corner.x && fillets[i].centre.y > corner.y) {
      out = fillets[i];
      return true;
    }
  }
  // out is left as it was, so callers must not use it: the drawing then omits the neck line and
  // the hatch gives up.
  return false;
}

// Strokes the floor and the two flanks; the mouth depends on how far the caller runs its face
// lines.
void Groove1021(const Pen& p, const Neck1021& f) {
  const double bottom = f.c9 - f.c10;
  p.L(f.c9, f.grooveOut(), bottom, f.c4 / 2 + f.c11 / 2);
  p.L(f.c9, f.grooveIn(), bottom, f.c4 / 2 - f.c11 / 2);
  p.L(bottom, f.c4 / 2 - f.c11 / 2, bottom, f.c4 / 2 + f.c11 / 2);
}

void NeckWithFillet(const Pen& p, const Neck1021& f, const dt::Coupling& k) {
  p.L({0, f.c6 / 2}, k.onFirst);
  // Reflecting the half about the axis reverses the sense of the arc, so its direction is the
  // side's sign.
  p.ArcP(k.centre, kNeckFillet, k.onFirst, k.onSecond, p.s);
}

}  // namespace

void DrawFlange1021(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  if (!p.HasRow()) return;
  const Neck1021 f = Neck1021Of(p);
  dt::Coupling k{};
  const bool fillet = NeckFillet(f, k);
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSide)) {
    if (fillet) NeckWithFillet(p, f, k);
    p.L(f.xb(), f.c2 / 2, f.xb(), 0);
    p.L(f.xb(), f.c2 / 2, f.xf(), f.c2 / 2);
    p.L(f.xf(), f.c2 / 2, f.xf(), 0);
    p.L(f.xf(), f.c5 / 2 + kRaised, f.c9, f.c5 / 2);
    p.L(f.c9, f.c5 / 2, f.c9, 0);
  } else if (p.Is(boltset::kViewSection)) {
    if (fillet) {
      NeckWithFillet(p, f, k);
      p.L({f.xb(), f.c2 / 2}, k.onSecond);
    }
    if (!p.Inner()) return;
    p.L(0, 0, 0, f.c6 / 2);
    p.L(f.xb(), f.c3 / 2 + f.c13 / 2, f.xf(), f.c3 / 2 + f.c13 / 2);
    p.L(f.xb(), f.c3 / 2 - f.c13 / 2, f.xf(), f.c3 / 2 - f.c13 / 2);
    p.L(f.xb(), f.c2 / 2, f.xf(), f.c2 / 2);
    p.L(f.xf(), f.c2 / 2, f.xf(), f.c5 / 2 + kRaised);
    p.L(f.xf(), f.c5 / 2 + kRaised, f.c9, f.c5 / 2);
    // Inside an assembly the face runs on to the groove's mid height c4/2, whereas the outline
    // stops at grooveOut().
    p.L(f.c9, f.c5 / 2, f.c9, f.c4 / 2);
    p.L(f.c9, f.grooveIn(), f.c9, 0);
    Groove1021(p, f);
    p.L(0, f.D / 2, f.c9, f.D / 2);
  }
}

void DrawFlangeOutline1021(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  const bool section = p.Is(boltset::kViewSection);
  if (!p.HasRow() || (!section && !p.Is(boltset::kViewMain) && !p.Is(boltset::kViewSide))) return;
  const Neck1021 f = Neck1021Of(p);
  p.L(0, 0, 0, f.c6 / 2);
  // The outline replaces the cone by a straight neck, so the fillet needs no solver: xb() = 30
  // ends the line at 23, and the arc about x = 23 finishes on the back face. With xb() of 7 or
  // less there is no straight piece.
  if (f.xb() > kNeckFillet) p.L(0, f.c6 / 2, f.xb() - kNeckFillet, f.c6 / 2);
  const int s = p.s;
  // Arc gets its y, angles and direction already multiplied by s, unlike the lines around it,
  // which take plain half-profile values.
  p.Arc(f.xb() - kNeckFillet, s * (f.c6 / 2 + kNeckFillet), kNeckFillet, -90 * s, 0, s);
  if (!section) {
    p.L(f.xb(), f.c2 / 2, f.xb(), 0);
    p.L(f.xb(), f.c2 / 2, f.xf(), f.c2 / 2);
    p.L(f.xf(), f.c2 / 2, f.xf(), 0);
    p.L(f.xf(), f.c5 / 2 + kRaised, f.c9, f.c5 / 2);
    p.L(f.c9, f.c5 / 2, f.c9, 0);
    return;
  }
  p.L(f.xb(), f.c6 / 2 + kNeckFillet, f.xb(), f.c2 / 2);
  p.L(f.xb(), f.c2 / 2, f.xf(), f.c2 / 2);
  p.L(f.xf(), f.c2 / 2, f.xf(), f.c5 / 2 + kRaised);
  p.L(f.xf(), f.c5 / 2 + kRaised, f.c9, f.c5 / 2);
  p.L(f.c9, f.c5 / 2, f.c9, f.grooveOut());
  Groove1021(p, f);
  p.L(f.c9, f.grooveIn(), f.c9, 0);
}

void HatchFlange1021(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  if (!p.HasRow()) return;
  const Neck1021 f = Neck1021Of(p);
  dt::Coupling k{};
  // The fillet is solved before Hatch is called; without its tangent points the contour between
  // neck and plate could not be closed.
  if (!NeckFillet(f, k) || !p.Hatch(p.HatchAngle(), p.HatchStep())) return;
  const double hu = f.c3 / 2 + f.c13 / 2, hl = f.c3 / 2 - f.c13 / 2;
  NeckWithFillet(p, f, k);
  p.L(0, f.D / 2, 0, f.c6 / 2);
  p.L(f.xb(), k.onSecond.y, f.xb(), hl);
  p.L(f.xb(), hu, f.xb(), f.c2 / 2);
  p.L(f.xb(), hu, f.xf(), hu);
  p.L(f.xb(), hl, f.xf(), hl);
  p.L(f.xb(), f.c2 / 2, f.xf(), f.c2 / 2);
  p.L(f.xf(), f.c2 / 2, f.xf(), hu);
  // When the hole's lower edge falls exactly on the chamfer's foot this edge would have no length,
  // so it is left out.
  if (hl != f.c5 / 2 + kRaised) p.L(f.xf(), hl, f.xf(), f.c5 / 2 + kRaised);
  p.L(f.xf(), f.c5 / 2 + kRaised, f.c9, f.c5 / 2);
  p.L(f.c9, f.c5 / 2, f.c9, f.grooveOut());
  Groove1021(p, f);
  p.L(f.c9, f.grooveIn(), f.c9, f.D / 2);
  p.L(0, f.D / 2, f.c9, f.D / 2);
  p.EndHatch();
}

}  // namespace manway::parts
