// The flange 1012, the nozzle 1015 and the shell 1018 that the shell manholes put together.
#include <algorithm>

#include "hostapi/geometry.h"
#include "manway/part/part_pen.h"

namespace manway::parts {
namespace {

constexpr double kShortestNozzle = 150.0;
constexpr double kSpigot = 12.0;  // the end piece of version 7, and the longest of version 6
constexpr double kPushedOn = 15.0;  // the least pipe end behind a pushed-on flange

// The flange 1012's sizes.
struct Flange1012 {
  // xb and c6 are the plate's two faces along x and xm the plane midway between them; hu and hl
  // are the far and near edges of the bolt hole, measured from the axis.
  double xb, xm, rn, hu, hl, c2, c3, c6;
};

Flange1012 Flange1012Of(const Pen& p) {
  const auto c = [&](int k) { return p.c(k); };
  return {c(6) - c(9), c(6) - c(9) / 2, c(2) / 2 + c(10), c(4) / 2 + c(7) / 2, c(4) / 2 - c(7) / 2, c(2), c(3), c(6)};
}

void FlangeTop1012(const Pen& p) {
  const auto c = [&](int k) { return p.c(k); };
  for (double r : {c(3) / 2, c(2) / 2, c(5) / 2 + 1, c(3) / 2 - 6, c(5) / 2, c(3) / 2 - 5}) p.Circle(0, 0, r);
  // The count is a table column held as a double, so it is cut to a whole number; zero skips the
  // loop, and with it the division by n.
  const int n = static_cast<int>(c(8));
  for (int i = 0; i < n; ++i) {
    const MathPoint centre = OnRadius(c(4) / 2, i * 360.0 / n);
    dt::Circle(centre.x, centre.y, c(7) / 2, kMain);
  }
}

void FlangePlate1012(const Pen& p, const Flange1012& f) {
  p.L(f.xb, 0, f.xb, f.c3 / 2);
  p.L(f.xb, f.c3 / 2, f.c6, f.c3 / 2);
  p.L(f.c6, f.c3 / 2, f.c6, 0);
}

}  // namespace

void DrawFlange1012(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  if (!p.HasRow()) return;
  const Flange1012 f = Flange1012Of(p);
  switch (p.View()) {
    case boltset::kViewMain:
    case boltset::kViewSide:
      p.L(0, f.rn, 0, 0);
      p.L(0, f.rn, f.xb, f.rn);
      FlangePlate1012(p, f);
      break;
    case boltset::kViewSection:
      p.L(0, f.rn, 0, 0);
      p.L(0, f.rn, f.xm, f.rn);
      p.L(f.xb, f.rn, f.xb, f.c3 / 2);
      p.L(f.xb, f.c3 / 2, f.c6, f.c3 / 2);
      p.L(f.c6, f.c3 / 2, f.c6, 0);
      p.L(0, f.c2 / 2, f.c6, f.c2 / 2);
      p.L(f.xm, f.rn, f.xm, 0);
      p.L(f.xb, f.hu, f.c6 - 1, f.hu);
      p.L(f.xb, f.hl, f.c6 - 1, f.hl);
      p.L(f.c6 - 1, f.hl, f.c6 - 1, f.hu);
      p.L(f.c6 - 1, f.hu, f.c6, f.hu + 0.5);
      p.L(f.c6 - 1, f.hl, f.c6, f.hl - 0.5);
      break;
    case boltset::kViewTop: FlangeTop1012(p); break;
    default: break;
  }
}

// Two zones with opposite hatch angles, the neck up to xm and the plate around it. EndHatch is
// called only where Hatch returned true, because it closes the object that Hatch opened.
void HatchFlange1012(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  if (!p.HasRow()) return;
  const Flange1012 f = Flange1012Of(p);
  if (p.Hatch(-p.HatchAngle(), p.HatchStep())) {
    p.L(0, f.rn, 0, f.c2 / 2);
    p.L(0, f.rn, f.xm, f.rn);
    p.L(f.xm, f.rn, f.xm, f.c2 / 2);
    p.L(0, f.c2 / 2, f.xm, f.c2 / 2);
    p.EndHatch();
  }
  if (p.Hatch(p.HatchAngle(), p.HatchStep())) {
    // The bolt hole leaves a gap from hl to hu in the plate's faces, and its edges close the zone
    // into two pieces, so the hole stays unhatched.
    p.L(f.xb, f.rn, f.xb, f.hl);
    p.L(f.xb, f.hu, f.xb, f.c3 / 2);
    p.L(f.xb, f.c3 / 2, f.c6, f.c3 / 2);
    p.L(f.c6, f.c3 / 2, f.c6, f.hu + 0.5);
    p.L(f.c6, f.hl - 0.5, f.c6, f.c2 / 2);
    p.L(f.xm, f.c2 / 2, f.c6, f.c2 / 2);
    p.L(f.xm, f.rn, f.xm, f.c2 / 2);
    p.L(f.xb, f.rn, f.xm, f.rn);
    p.L(f.xb, f.hu, f.c6 - 1, f.hu);
    p.L(f.xb, f.hl, f.c6 - 1, f.hl);
    p.L(f.c6 - 1, f.hu, f.c6, f.hu + 0.5);
    p.L(f.c6 - 1, f.hl, f.c6, f.hl - 0.5);
    p.EndHatch();
  }
}

// Leaves the neck out: the side views get the plate alone, the top view the same circles as the
// full drawing, and the section nothing.
void DrawFlangeOutline1012(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  if (!p.HasRow()) return;
  if (p.Is(boltset::kViewMain) || p.Is(boltset::kViewSide)) FlangePlate1012(p, Flange1012Of(p));
  if (p.Is(boltset::kViewTop)) FlangeTop1012(p);
}

namespace {

// The nozzle 1015's sizes; false for a version without a drawing. A length below the shortest is
// raised, and the part keeps it.
struct Nozzle1015 {
  // t is the pipe's end, where versions 6 and 7 add an end piece of length e. xb and xf, the back
  // and front of the pushed-on flange, serve versions 1 and 2 only.
  double t, ri, ro, hu, hl, xb, xf, e;
  int version;
};

// Fills z for the drawing, hatch and outline routines alike, so their contours agree. It can
// change the part's length, but a missing row or another version returns before that.
bool NozzleOf(const Pen& p, TThing& part, Nozzle1015& z) {
  const int v = part.Version();
  if (!p.HasRow() || (v != 1 && v != 2 && v != 6 && v != 7)) return false;
  const auto c = [&](int k) { return p.c(k); };
  z.version = v;
  // The side, hatch and outline routines of one drawing run one after another: once the first has
  // raised a short length, the others draw the same raised pipe rather than the long-nozzle rule.
  if (part.FLength() != part.RaisedLength()) part.RaisedLength() = 0;
  // A length of 100 becomes 150 and is marked as raised, so the next call, finding 150 in both
  // fields, takes t = 150 again. The long rule would give 125 for version 1 with c(10) = 40 and
  // c(11) = 8. A length of 150 that was never raised does follow the long rule.
  if (part.FLength() < kShortestNozzle || part.RaisedLength() == kShortestNozzle) {
    part.FLength() = kShortestNozzle;
    part.RaisedLength() = kShortestNozzle;
    z.t = kShortestNozzle;
  } else if (v == 1 || v == 2) {
    // The pipe stops short of the flange's front: length 300, c(10) = 40 and c(11) = 8 give t =
    // 275, and then xb = 260 and xf = 300, so the front lies at the full length.
    z.t = part.FLength() - c(10) + std::max(c(11), kPushedOn);
  } else {
    // The end piece makes up the rest of the length: at 300 a version 7 pipe ends at 288, and a
    // version 6 pipe with c(11) = 8 at 292.
    z.t = part.FLength() - (v == 6 ? std::min(c(11), kSpigot) : kSpigot);
  }
  z.ri = c(2) / 2;
  z.ro = c(2) / 2 + c(11);
  z.hu = c(4) / 2 + c(12) / 2;
  z.hl = c(4) / 2 - c(12) / 2;
  z.xb = z.t - std::max(c(11), kPushedOn);
  z.xf = z.xb + c(10);
  z.e = v == 6 ? std::min(c(11), kSpigot) : kSpigot;
  return true;
}

void NozzleViews(const Pen& p, const Nozzle1015& z, bool outline) {
  const auto c = [&](int k) { return p.c(k); };
  const double t = z.t, xb = z.xb, xf = z.xf, e = z.e;
  const bool pushedOn = z.version == 1 || z.version == 2;
  const bool section = p.Is(boltset::kViewSection);
  // The grooved front face is open where the gasket sits: always in the outline, and inside an
  // assembly.
  const bool openFace = outline || p.Inner();
  if (p.Is(boltset::kViewTop)) {
    p.Circle(0, 0, c(3) / 2);
    return;
  }
  if (!section && !p.Is(boltset::kViewMain) && !p.Is(boltset::kViewSide)) return;
  if (pushedOn && !section) {
    p.L(0, 0, 0, z.ro);
    p.L(0, z.ro, xb, z.ro);
    p.L(xb, c(3) / 2, xb, 0);
    p.L(xb, c(3) / 2, xf - 3, c(3) / 2);
    p.L(xf - 3, c(3) / 2, xf - 3, 0);
    if (z.version == 1) {
      p.L(xf - 3, c(5) / 2, xf, c(5) / 2 - 3);
      p.L(xf, c(5) / 2 - 3, xf, 0);
    } else {
      p.L(xf - 3, c(6) / 2, xf, c(6) / 2);
      p.L(xf, c(6) / 2, xf, 0);
    }
  } else if (pushedOn) {
    p.L(0, 0, 0, z.ro);
    p.L(0, z.ro, t, z.ro);
    p.L(0, z.ri, t, z.ri);
    p.L(t, z.ri, t, z.ro);
    p.L(t, z.ri, xf, z.ri);
    p.L(xb, c(3) / 2, xb, z.ro);
    p.L(xb, c(3) / 2, xf - 3, c(3) / 2);
    if (!outline) {
      p.L(xf - 3, z.hu, xb, z.hu);
      p.L(xf - 3, z.hl, xb, z.hl);
    }
    if (z.version == 1) {
      p.L(xf - 3, c(3) / 2, xf - 3, c(5) / 2);
      p.L(xf - 3, c(5) / 2, xf, c(5) / 2 - 3);
      p.L(xf, c(5) / 2 - 3, xf, 0);
    } else {
      p.L(xf - 3, c(3) / 2, xf - 3, c(6) / 2);
      p.L(xf - 3, c(6) / 2, xf, c(6) / 2);
      // The groove's mouth runs from c(5) / 2 - c(7) to c(5) / 2. The outline leaves all of it
      // open, a part inside an assembly has the face drawn down over the outer half, and a part
      // alone gets an unbroken line.
      if (outline) {
        p.L(xf, c(6) / 2, xf, c(5) / 2);
        p.L(xf, c(5) / 2 - c(7), xf, 0);
      } else if (openFace) {
        p.L(xf, c(6) / 2, xf, c(5) / 2 - c(7) / 2);
        p.L(xf, c(5) / 2 - c(7), xf, 0);
      } else {
        p.L(xf, c(6) / 2, xf, 0);
      }
      p.L(xf - 5, c(5) / 2 - c(7), xf - 5, c(5) / 2);
      p.L(xf - 5, c(5) / 2 - c(7), xf, c(5) / 2 - c(7));
      p.L(xf - 5, c(5) / 2, xf, c(5) / 2);
    }
  } else if (!section) {
    p.L(0, 0, 0, z.ro);
    p.L(0, z.ro, t - c(10), z.ro);
    p.L(t - c(10), c(3) / 2, t - c(10), 0);
    p.L(t - c(10), c(3) / 2, t, c(3) / 2);
    p.L(t, c(3) / 2, t, 0);
    if (z.version == 6) {
      p.L(t, c(5) / 2, t + e, c(5) / 2);
      p.L(t + e, c(5) / 2, t + e, 0);
    } else {
      p.L(t, c(6) / 2, t + kSpigot, c(6) / 2);
      p.L(t + kSpigot, c(6) / 2, t + kSpigot, 0);
    }
  } else {
    p.L(0, 0, 0, z.ro);
    p.L(0, z.ro, t, z.ro);
    p.L(t - c(10), z.hu, t, z.hu);
    p.L(t - c(10), z.hl, t, z.hl);
    p.L(t - c(10), c(3) / 2, t - c(10), z.ro);
    p.L(t - c(10), c(3) / 2, t, c(3) / 2);
    p.L(t, c(3) / 2, t, 0);
    p.L(0, z.ri, t + e, z.ri);
    if (z.version == 6) {
      p.L(t, c(5) / 2, t + e, c(5) / 2);
      p.L(t + e, c(5) / 2, t + e, 0);
    } else {
      const double end = t + kSpigot;
      p.L(t, c(6) / 2, end, c(6) / 2);
      // The groove is 5 deep, as in version 2: from t + 7 to the end at t + 12.
      p.L(end, c(5) / 2, t + 7, c(5) / 2);
      p.L(end, c(5) / 2 - c(7), t + 7, c(5) / 2 - c(7));
      p.L(t + 7, c(5) / 2, t + 7, c(5) / 2 - c(7));
      if (outline) {
        p.L(end, c(6) / 2, end, c(5) / 2);
        p.L(end, c(5) / 2 - c(7), end, 0);
      } else if (openFace) {
        p.L(end, c(6) / 2, end, c(5) / 2 - c(7) / 2);
        p.L(end, c(5) / 2 - c(7), end, 0);
      } else {
        p.L(end, c(6) / 2, end, 0);
      }
    }
  }
}

}  // namespace

void DrawNozzle1015(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  Nozzle1015 z{};
  if (NozzleOf(p, part, z)) NozzleViews(p, z, false);
}

void DrawNozzleOutline1015(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  Nozzle1015 z{};
  if (NozzleOf(p, part, z)) NozzleViews(p, z, true);
}

// The pipe is hatched against the flange's angle. Versions 1 and 2 finish with one flange zone and
// return; versions 6 and 7 go on to a flange zone and a separate end piece.
void HatchNozzle1015(TThing& part, int side) {
  const Pen p(part, side, part.SizeRow());
  Nozzle1015 z{};
  if (!NozzleOf(p, part, z)) return;
  const auto c = [&](int k) { return p.c(k); };
  const double t = z.t, xb = z.xb, xf = z.xf, e = z.e;
  if (p.Hatch(-p.HatchAngle(), p.HatchStep())) {
    p.L(0, z.ri, 0, z.ro);
    p.L(0, z.ro, t, z.ro);
    p.L(0, z.ri, t, z.ri);
    p.L(t, z.ri, t, z.ro);
    p.EndHatch();
  }
  if (z.version == 1 || z.version == 2) {
    if (!p.Hatch(p.HatchAngle(), p.HatchStep())) return;
    p.L(xb, z.hl, xb, z.ro);
    p.L(xb, z.hu, xb, c(3) / 2);
    p.L(xb, z.hu, xf - 3, z.hu);
    p.L(xf - 3, c(3) / 2, xf - 3, z.hu);
    p.L(xf - 3, z.hl, xf - 3, z.version == 1 ? c(5) / 2 : c(6) / 2);
    p.L(xb, z.hl, xf - 3, z.hl);
    // The flange zone wraps the pipe's end: along the outer wall to t, down the end to the bore,
    // then along the bore to the front.
    p.L(xb, z.ro, t, z.ro);
    p.L(t, z.ri, t, z.ro);
    p.L(t, z.ri, xf, z.ri);
    p.L(xb, c(3) / 2, xf - 3, c(3) / 2);
    if (z.version == 1) {
      p.L(xf, c(5) / 2 - 3, xf, z.ri);
      p.L(xf - 3, c(5) / 2, xf, c(5) / 2 - 3);
    } else {
      p.L(xf - 3, c(6) / 2, xf, c(6) / 2);
      p.L(xf, c(6) / 2, xf, c(5) / 2);
      p.L(xf, c(5) / 2 - c(7), xf, z.ri);
      p.L(xf - 5, c(5) / 2 - c(7), xf - 5, c(5) / 2);
      p.L(xf - 5, c(5) / 2 - c(7), xf, c(5) / 2 - c(7));
      p.L(xf - 5, c(5) / 2, xf, c(5) / 2);
    }
    p.EndHatch();
    return;
  }
  const double back = t - c(10);
  if (p.Hatch(p.HatchAngle(), p.HatchStep())) {
    p.L(back, z.ro, back, z.hl);
    p.L(back, z.hu, back, c(3) / 2);
    p.L(t, z.ro, t, z.hl);
    p.L(t, z.hu, t, c(3) / 2);
    p.L(back, c(3) / 2, t, c(3) / 2);
    p.L(back, z.ro, t, z.ro);
    p.L(back, z.hu, t, z.hu);
    p.L(back, z.hl, t, z.hl);
    p.EndHatch();
  }
  // The end piece meets the pipe and the flange at t, so it gets a third angle, 20 more than the
  // flange's.
  if (!p.Hatch(p.HatchAngle() + 20, p.HatchStep())) return;
  if (z.version == 6) {
    p.L(t, z.ri, t, c(5) / 2);
    p.L(t, c(5) / 2, t + e, c(5) / 2);
    p.L(t + e, c(5) / 2, t + e, z.ri);
    p.L(t, z.ri, t + e, z.ri);
  } else {
    const double end = t + kSpigot;
    p.L(t, c(6) / 2, t, z.ri);
    p.L(t, c(6) / 2, end, c(6) / 2);
    p.L(end, c(5) / 2, t + 7, c(5) / 2);
    p.L(end, c(5) / 2 - c(7), t + 7, c(5) / 2 - c(7));
    p.L(t + 7, c(5) / 2, t + 7, c(5) / 2 - c(7));
    p.L(end, c(6) / 2, end, c(5) / 2);
    p.L(end, z.ri, end, c(5) / 2 - c(7));
    p.L(t, z.ri, end, z.ri);
  }
  p.EndHatch();
}

namespace {

struct Shell {
  double ri, ro, re, c6, c7, c8, c9;
};

// The thickness column moves with the version, 3 for version 1 and 4 for version 2. ShellOf reads
// the wall from the same column, so the two must change together or the drawn wall no longer
// matches the row found.
int ShellRow(TThing& part) {
  return FindSizeRowWith(part.FRows, part.Version() + 2, part.Diameter(), part.Pressure(), part.Common().thickness);
}

Shell ShellOf(const Pen& p) {
  const double S = p.c(p.Version() + 2);
  return {p.c(2) / 2, p.c(2) / 2 + S, p.c(2) / 2 + p.c(5), p.c(6), p.c(7), p.c(8), p.c(9)};
}

// The outer contour of the shell's end by version, as the section shows it.
void ShellEnd(const Pen& p, const Shell& k, bool edgeLines) {
  switch (p.Version()) {
    case 1:
      p.L(0, k.ro, k.c6 - k.c7, k.ro);
      // The taper runs from ro to re over the last c7; one of length 1 or less is left out.
      if (k.c7 > 1) {
        p.L(k.c6 - k.c7, k.ro, k.c6, k.re);
        if (edgeLines) p.L(k.c6 - k.c7, k.ro, k.c6 - k.c7, -k.ro);
      }
      break;
    case 2: {
      // A neck of radius re and length c9 ends the shell; a fillet of radius c8, tangent to it at
      // xc, leads up to the outer wall.
      const double xc = k.c6 - k.c9;
      p.L(xc, k.re, k.c6, k.re);
      MathPoint q[2] = {};
      const int n = dt::IntersectCirLin(xc, k.re + k.c8, k.c8, 0, k.ro, 0, q);
      if (n >= 1) {
        // The line at ro can cut the circle on both sides of xc, and the fillet needs the crossing
        // towards x = 0. With xc = 70, re = 250, c8 = 10 and ro = 256 the crossings lie at about
        // 60.8 and 79.2, and 60.8 is taken.
        const MathPoint Q = q[0].x < xc || n < 2 ? q[0] : q[1];
        // ArcP mirrors the points but not the direction, so the direction changes sign with the
        // side.
        p.ArcP({xc, k.re + k.c8}, k.c8, {xc, k.re}, Q, -p.s);
        p.L({0, k.ro}, Q);
      }
      if (edgeLines) p.L(xc - k.c8, k.ro, xc - k.c8, -k.ro);
      break;
    }
    case 3: {
      const double xc = k.c6 - k.c9, s = p.s;
      // P is the end of a 45-degree arc of radius 8 that starts at (xc, re); the slope leaves it
      // tangentially and climbs to ro at R.
      const MathPoint P = Turned(xc, k.re, xc, k.re + 8, -45);
      // Arc mirrors nothing, so the side is put into the centre, both angles and the direction by
      // hand.
      p.Arc(xc, s * (k.re + 8), 8, -90 * s, 225 * s, -p.s);
      p.L(xc, k.re, k.c6, k.re);
      MathPoint R{};
      if (dt::IntersectLinLin(P.x, P.y, -45, 0, k.ro, 0, R)) {
        p.L(P, R);
        p.L(R, {0, k.ro});
      }
      break;
    }
    default: break;
  }
}

}  // namespace

void DrawShell2010(TThing& part, int side) {
  const Pen p(part, side, ShellRow(part));
  if (!p.HasRow()) return;
  const Shell k = ShellOf(p);
  if (p.Is(boltset::kViewTop)) {
    p.Circle(0, 0, k.ri);
    p.Circle(0, 0, k.ro);
    return;
  }
  const bool section = p.Is(boltset::kViewSection);
  if (!section && !p.Is(boltset::kViewMain) && !p.Is(boltset::kViewSide)) return;
  p.L(0, k.ri, 0, k.ro);
  p.L(k.c6, k.ri, k.c6, k.re);
  p.L(k.c6, k.ri, k.c6, 0);
  p.L(0, k.ri, 0, 0);
  ShellEnd(p, k, !section);
  if (section) p.L(0, k.ri, k.c6, k.ri);
}

// Closes ShellEnd's contour with the bore and the two end faces. Edge lines stay off, since a line
// across the body would spoil the boundary.
void HatchShell2010(TThing& part, int side) {
  const Pen p(part, side, ShellRow(part));
  if (!p.HasRow() || !p.Is(boltset::kViewSection)) return;
  const Shell k = ShellOf(p);
  if (!p.Hatch(p.HatchAngle(), p.HatchStep(), 0, 1.0)) return;
  p.L(0, k.ri, k.c6, k.ri);
  ShellEnd(p, k, false);
  p.L(0, k.ri, 0, k.ro);
  p.L(k.c6, k.ri, k.c6, k.re);
  p.EndHatch();
}

}  // namespace manway::parts
