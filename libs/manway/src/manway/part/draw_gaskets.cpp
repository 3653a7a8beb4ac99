// The gaskets: 1008 of OST 26-2001-83, 1014 with bolt holes of OST 26-2002-83, the flat rings 1016
// and 1024 and the octagonal ring 1022.
#include "manway/part/part_pen.h"

namespace manway::parts {
namespace {

// Draws and hatches gaskets of three shapes: flat rings with or without bolt holes, and an
// octagonal ring. The functions take a SizedPen, stop if it has no row, read the diameters from
// its columns and draw the view the pen reports; the flat rings from 1016's code take their
// thickness from FlatGasketThickness. Hatching opens with p.Hatch, traces closed contours and ends
// with p.EndHatch, which is called only if the opening succeeded. The separate hatch functions do
// not look at the view, so choosing a view where a cut makes sense is left to their caller.
constexpr double kGasket2002 = 2.0;  // 1014's thickness
constexpr double kFlatGasket = 2.0;  // 1024, and 1016 of cardboard or of an unknown material
constexpr double kRubberGasket = 3.0;
constexpr double kPtfeGasket = 4.0;
constexpr double kOctagonSlope = 0.42;


void TopCross(const Pen& p, double r) {
  p.L(-kOverhang - r, 0, r + kOverhang, 0, kAxis);
  p.L(0, -kOverhang - r, 0, r + kOverhang, kAxis);
}

}  // namespace

// Drawing and hatching both call this, so the hatch fits the outline. The material counts for 1016
// alone; other ids get the flat thickness whatever their material.
double FlatGasketThickness(TThing& part) {
  if (part.Id() != 1016) return kFlatGasket;
  switch (part.FMaterial()) {
    case kMaterialRubber: return kRubberGasket;
    case kMaterialParonite: return kPtfeGasket;
    default: return kFlatGasket;  // cardboard, and a stored value no dialog gives
  }
}

void DrawGasket2002(TThing& part, int) {
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow()) return;
  const double D = p.c(3), bolt = p.c(4), d = p.c(5), hole = p.c(6), t = kGasket2002;
  const int n = static_cast<int>(p.c(7));
  const bool axes = p.Axes();
  switch (p.View()) {
    case boltset::kViewMain:
    case boltset::kViewSide:
      p.L(0, D / 2, 0, -D / 2);
      p.L(t, D / 2, t, -D / 2);
      p.L(0, D / 2, t, D / 2);
      p.L(0, -D / 2, t, -D / 2);
      if (axes) p.L(-kOverhang, 0, t + kOverhang, 0, kAxis);
      break;
    case boltset::kViewTop: {
      p.Circle(0, 0, D / 2);
      p.Circle(0, 0, d / 2);
      // Bolt holes need version 1 and a count of at least one; otherwise the bolt circle and the
      // hole axes are dropped as well.
      const bool holes = p.Version() == 1 && n >= 1;
      for (int i = 0; holes && i < n; ++i) {
        // Holes start at angle 0 and are spaced evenly: with n = 8 they lie at 0, 45, 90 degrees
        // and so on.
        const MathPoint centre = OnRadius(bolt / 2, i * 360.0 / n);
        p.Circle(centre.x, centre.y, hole / 2);
      }
      if (!axes) break;
      TopCross(p, D / 2);
      if (!holes) break;
      p.Circle(0, 0, bolt / 2, kAxis);
      for (int i = 0; i < n; ++i) {
        const double phi = i * 360.0 / n;
        // Each hole's axis is a radial line that runs past the hole by the overhang at both ends;
        // the bolt circle drawn before it supplies the crossing line.
        p.L(OnRadius(bolt / 2 + hole / 2 + kOverhang, phi), OnRadius(bolt / 2 - hole / 2 - kOverhang, phi), kAxis);
      }
      break;
    }
    case boltset::kViewSection:
      p.L(0, D / 2, 0, -D / 2);
      p.L(t, D / 2, t, -D / 2);
      p.L(0, D / 2, t, D / 2);
      p.L(0, -D / 2, t, -D / 2);
      // Going outwards, the lines are the bore, then the near and far edges of the bolt hole, on
      // both sides of the axis.
      for (double y : {-d / 2, d / 2, -bolt / 2 - hole / 2, -bolt / 2 + hole / 2, bolt / 2 - hole / 2,
                       bolt / 2 + hole / 2})
        p.L(0, y, t, y);
      if (axes) p.L(-kOverhang, 0, t + kOverhang, 0, kAxis);
      break;
    default: break;
  }
}

void HatchGasket2002(TThing& part, int) {
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow()) return;
  const double D = p.c(3), bolt = p.c(4), d = p.c(5), hole = p.c(6), t = kGasket2002;
  if (!p.Hatch(p.HatchAngle(), p.HatchStep(), 1)) return;
  // The bolt hole splits each side of the cut in two. With D = 200, bolt circle 160, hole 20 and d
  // = 100 the upper bands run from 100 to 90 and from 50 to 70, so the hole from 70 to 90 stays
  // unhatched.
  const double bands[4][2] = {{D / 2, bolt / 2 + hole / 2},
                              {d / 2, bolt / 2 - hole / 2},
                              {-D / 2, -bolt / 2 - hole / 2},
                              {-d / 2, -bolt / 2 + hole / 2}};
  for (const auto& band : bands) {
    p.L(0, band[0], 0, band[1]);
    p.L(t, band[0], t, band[1]);
  }
  // These edges close the four bands into rectangles; each y here must match an end in the table
  // above.
  for (double y : {D / 2, -D / 2, -d / 2, d / 2, -bolt / 2 - hole / 2, -bolt / 2 + hole / 2, bolt / 2 - hole / 2,
                   bolt / 2 + hole / 2})
    p.L(0, y, t, y);
  p.EndHatch();
}

namespace {

// Traces the cut ring as two closed rectangles, one on each side of the axis, between the outer
// and the inner diameter.
void Bands2001(const Pen& p, double D, double d, double t) {
  for (double s : {-1.0, 1.0}) {
    p.L(t, s * D / 2, t, s * d / 2);
    p.L(0, s * D / 2, 0, s * d / 2);
    p.L(0, s * D / 2, t, s * D / 2);
    p.L(0, s * d / 2, t, s * d / 2);
  }
}

// The gasket of diameter D and thickness t seen from the side: the face x = t, the face x = 0 when
// asked, then the lower and upper edges.
void GasketSide(const Pen& p, double D, double t, bool nearFace) {
  p.L(t, -D / 2, t, D / 2);
  if (nearFace) p.L(0, -D / 2, 0, D / 2);
  p.L(0, -D / 2, t, -D / 2);
  p.L(0, D / 2, t, D / 2);
}

}  // namespace

void DrawGasket2001(TThing& part, int) {
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow()) return;
  const double D = p.c(3), d = p.c(4), t = p.c(5);
  const bool axes = p.Axes();
  switch (p.View()) {
    case boltset::kViewMain:
    case boltset::kViewSide:
      GasketSide(p, D, t, true);
      if (axes) p.L(-kOverhang, 0, t + kOverhang, 0, kAxis);
      break;
    case boltset::kViewTop:
      p.Circle(0, 0, D / 2);
      p.Circle(0, 0, d / 2);
      if (axes) TopCross(p, D / 2);
      break;
    case boltset::kViewSection:
      // Inside an assembly the face x = 0 lies on the nozzle's.
      GasketSide(p, D, t, !p.Inner());
      p.L(0, -d / 2, t, -d / 2);
      p.L(0, d / 2, t, d / 2);
      // The contour includes the face x = 0 even inside an assembly, where the outline above omits
      // it, so the hatched area stays closed.
      if (p.Hatch(p.HatchAngle(), p.HatchStep())) {
        Bands2001(p, D, d, t);
        p.EndHatch();
      }
      if (axes) p.L(-kOverhang, 0, t + kOverhang, 0, kAxis);
      break;
    default: break;
  }
}

void HatchGasket2001(TThing& part, int) {
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow() || !p.Hatch(p.HatchAngle(), p.HatchStep(), 1)) return;
  Bands2001(p, p.c(3), p.c(4), p.c(5));
  p.EndHatch();
}

// Its section shows just the two cut rectangles, with no lines across the bore, no hatch and no
// axes, and it keeps the face x = 0 inside an assembly too.
void DrawGasketOutline2001(TThing& part, int) {
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow()) return;
  const double D = p.c(3), d = p.c(4), t = p.c(5);
  switch (p.View()) {
    case boltset::kViewMain:
    case boltset::kViewSide:
      GasketSide(p, D, t, true);
      break;
    case boltset::kViewTop:
      p.Circle(0, 0, D / 2);
      p.Circle(0, 0, d / 2);
      break;
    case boltset::kViewSection:
      p.L(t, -D / 2, t, -d / 2);
      p.L(t, D / 2, t, d / 2);
      p.L(0, -D / 2, 0, -d / 2);
      p.L(0, D / 2, 0, d / 2);
      for (double y : {-D / 2, D / 2, -d / 2, d / 2}) p.L(0, y, t, y);
      break;
    default: break;
  }
}

namespace {

// 1024 reads its diameters one column left of 1016.
void RingSizes(const Pen& p, TThing& part, double& D, double& d) {
  // For 1024 the outer and inner diameters are columns 2 and 3, for other ids columns 3 and 4.
  const int first = part.Id() == 1024 ? 2 : 3;
  D = p.c(first);
  d = p.c(first + 1);
}

}  // namespace

// The ring lies flat here: diameters run along x and the thickness along y, the other way round
// from the gaskets above. The section is the side view plus the two bore edges.
void DrawGasket1016(TThing& part, int) {
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow()) return;
  double D = 0, d = 0;
  RingSizes(p, part, D, d);
  const double t = FlatGasketThickness(part);
  if (p.Is(boltset::kViewTop)) {
    p.Circle(0, 0, D / 2);
    p.Circle(0, 0, d / 2);
    return;
  }
  if (!p.Is(boltset::kViewMain) && !p.Is(boltset::kViewSide) && !p.Is(boltset::kViewSection)) return;
  p.L(-D / 2, t, D / 2, t);
  p.L(-D / 2, 0, D / 2, 0);
  p.L(-D / 2, 0, -D / 2, t);
  p.L(D / 2, 0, D / 2, t);
  if (!p.Is(boltset::kViewSection)) return;
  p.L(-d / 2, 0, -d / 2, t);
  p.L(d / 2, 0, d / 2, t);
}

void HatchGasket1016(TThing& part, int) {
  const Pen p = SizedPen(part, 1);
  if (!p.HasRow()) return;
  double D = 0, d = 0;
  RingSizes(p, part, D, d);
  const double t = FlatGasketThickness(part);
  if (!p.Hatch(p.HatchAngle(), p.HatchStep(), 1)) return;
  // Each pass walks once round one cut rectangle, ending where it began; the sign picks the right
  // or the left side.
  for (double s : {1.0, -1.0}) {
    p.L(s * D / 2, t, s * d / 2, t);
    p.L(s * d / 2, t, s * d / 2, 0);
    p.L(s * d / 2, 0, s * D / 2, 0);
    p.L(s * D / 2, 0, s * D / 2, t);
  }
  p.EndHatch();
}

namespace {

struct Octagon {
  double m, H, b, k, xa, xb;
};

Octagon OctagonOf(const Pen& p) {
  const double H = p.c(3), b = p.c(4), f = p.c(5);
  return {p.c(2) / 2, H, b, (H - kOctagonSlope * (b - f)) / 2, (b - f) / 2, (b + f) / 2};
}

// Draws six of the eight edges: the flats and bevels. The uprights at x = 0 and x = b are left to
// the callers, because their length depends on the view.
void OctagonFaces(const Pen& p, const Octagon& o) {
  p.L(0, o.m + o.k, o.xa, o.m + o.H / 2);
  p.L(o.b, o.m + o.k, o.xb, o.m + o.H / 2);
  p.L(o.xa, o.m + o.H / 2, o.xb, o.m + o.H / 2);
  p.L(0, o.m - o.k, o.xa, o.m - o.H / 2);
  p.L(o.b, o.m - o.k, o.xb, o.m - o.H / 2);
  p.L(o.xa, o.m - o.H / 2, o.xb, o.m - o.H / 2);
}

}  // namespace

void DrawGasket1022(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  if (!p.HasRow()) return;
  const Octagon o = OctagonOf(p);
  // Only the half from the axis y = 0 upwards is drawn; the lines at xa and xb are the edges
  // between bevel and flat, seen from outside.
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSide)) {
    p.L(0, 0, 0, o.m + o.k);
    p.L(0, o.m + o.k, o.xa, o.m + o.H / 2);
    p.L(o.xa, o.m + o.H / 2, o.xb, o.m + o.H / 2);
    p.L(o.b, o.m + o.k, o.xb, o.m + o.H / 2);
    p.L(o.b, 0, o.b, o.m + o.k);
    p.L(o.xa, o.m + o.H / 2, o.xa, 0);
    p.L(o.xb, o.m + o.H / 2, o.xb, 0);
  } else if (p.Is(boltset::kViewSection)) {
    OctagonFaces(p, o);
    // Inside an assembly the uprights stop at the cut octagon. On its own the ring also shows what
    // lies behind the cut, so the uprights and the lower bevel edges run on down to the axis.
    if (p.Inner()) {
      p.L(0, o.m - o.k, 0, o.m + o.k);
      p.L(o.b, o.m - o.k, o.b, o.m + o.k);
    } else {
      p.L(0, 0, 0, o.m + o.k);
      p.L(o.b, 0, o.b, o.m + o.k);
      p.L(o.xa, o.m - o.H / 2, o.xa, 0);
      p.L(o.xb, o.m - o.H / 2, o.xb, 0);
    }
  }
}

void HatchGasket1022(TThing& part, int side) {
  const Pen p = SizedPen(part, side);
  // The step is half the pen's usual one, so the lines lie twice as close as in the flat gaskets.
  if (!p.HasRow() || !p.Hatch(p.HatchAngle(), p.HatchStep() / 2)) return;
  const Octagon o = OctagonOf(p);
  OctagonFaces(p, o);
  // The two uprights close the contour that OctagonFaces leaves open at x = 0 and x = b.
  p.L(0, o.m - o.k, 0, o.m + o.k);
  p.L(o.b, o.m - o.k, o.b, o.m + o.k);
  p.EndHatch();
}

}  // namespace manway::parts
