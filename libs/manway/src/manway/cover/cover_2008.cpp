// Kind 0, OST 26-2008-83: a flat plate of thickness b1 with a flange rim of thickness b2; the contact
// face lies at x = 0 and the plate extends toward negative x. Execution 4 has a gasket groove.
#include <cstddef>
#include <vector>

#include "manway/cover/cover_drawing.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/point_geometry.h"

namespace manway::cover {
namespace {

// The slant of the groove's flanks against the cover's axis, in degrees.
constexpr double kFlankAngle = 23.5;

double T() { return dt::TanD(kFlankAngle); }

// The points [from, to) of a profile.
std::vector<Pt> Slice(const std::vector<Pt>& points, std::size_t from, std::size_t to) {
  // The range is not checked: both indices must lie within the profile, with from not above to.
  return {points.begin() + static_cast<std::ptrdiff_t>(from), points.begin() + static_cast<std::ptrdiff_t>(to)};
}

std::vector<Pt> Joined(std::vector<Pt> head, const std::vector<Pt>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

void HoleWalls(const Painter& pen) {
  const LidPart& p = pen.p;
  // The hole's walls lie half its diameter either side of the bolt circle: D1 = 400 and d = 22
  // give radii 189 and 211.
  pen.Seg(0, p.D1 / 2 - p.d / 2, -p.b2, p.D1 / 2 - p.d / 2);
  pen.Seg(0, p.D1 / 2 + p.d / 2, -p.b2, p.D1 / 2 + p.d / 2);
}

void BoltHoleAxis(const Painter& pen) {
  const LidPart& p = pen.p;
  pen.Seg(3, p.D1 / 2, -(p.b1 + 3), p.D1 / 2, kAxis);
}

// The flange rim's two outer chains, shared by the hatches of executions 1 to 3.
void RimChains(const Painter& pen) {
  const LidPart& p = pen.p;
  // Both chains run from (0, D / 2) to the hole's outer wall at the rim's back, so together they
  // close the boundary.
  pen.Chain({{0, p.D / 2}, {0, p.D1 / 2 + p.d / 2}, {-p.b2, p.D1 / 2 + p.d / 2}});
  pen.Chain({{0, p.D / 2}, {-p.b2, p.D / 2}, {-p.b2, p.D1 / 2 + p.d / 2}});
}

void Side(const Painter& pen) {
  const LidPart& p = pen.p;
  // The back's radius falls by as much as the plate is thicker than the rim: D2 = 300, b1 = 40 and
  // b2 = 30 give 140. In execution 1 this is a slope of 45 degrees.
  const double slope = p.D2 / 2 - (p.b1 - p.b2);
  switch (pen.Execution()) {
    case 1:
      pen.Chain({{0, 0}, {0, p.D / 2}, {-p.b2, p.D / 2}, {-p.b2, 0}});
      pen.Chain({{-p.b2, p.D2 / 2}, {-p.b1, slope}, {-p.b1, 0}});
      break;
    case 2:
      pen.Chain({{0, 0}, {0, p.D / 2}, {-p.b2, p.D / 2}, {-p.b2, 0}});
      pen.Chain({{-p.b2, p.D3 / 2}, {-p.b2 - 6, p.D3 / 2}, {-p.b2 - 6, 0}});
      pen.Chain({{-p.b2 - 6, p.D2 / 2}, {-p.b1, slope}, {-p.b1, 0}});
      break;
    case 3:
      pen.Chain({{0, 0}, {0, p.D / 2}, {-p.b2, p.D / 2}, {-p.b2, 0}});
      pen.Chain({{-p.b2, p.D3 / 2}, {-p.b2 - 6, p.D3 / 2}, {-p.b2 - 6, p.D2 / 2}, {-p.b1, slope}, {-p.b1, 0}});
      break;
    case 4:
      pen.Chain({{0, 0}, {0, p.D / 2}, {7 - p.b1, p.D / 2}, {7 - p.b1, 0}});
      pen.Chain({{7 - p.b1, p.D2 / 2 + 3}, {4 - p.b1, p.D2 / 2}, {4 - p.b1, 0}});
      // Inside an assembly the raised end, the last 4 of the thickness, is left out of this view.
      if (!pen.Inner()) pen.Chain({{4 - p.b1, p.D6 / 2}, {-p.b1, p.D6 / 2 - 4}, {-p.b1, 0}});
      break;
    default: break;
  }
}

// Draws the cut contour in pieces taken from Profile2008() by index, so a point added or moved
// there must be followed here and in HatchCover2008().
void Section(const Painter& pen) {
  const LidPart& p = pen.p;
  const std::vector<Pt> profile = Profile2008(p, pen.Execution());
  switch (pen.Execution()) {
    case 1:
    case 3:
      pen.Chain(profile);
      HoleWalls(pen);
      break;
    case 2: {
      // The step of the inner ring ends at the seal face; the ring's own lines are drawn apart.
      std::vector<Pt> rim = Slice(profile, 0, 5);
      // The slope starts at D2 / 2 on the rim's back and falls at 45 degrees, so 6 further back it
      // stands at D2 / 2 - 6, where the ring's face line meets it. Inside an assembly the line
      // stops at the ring's inner edge.
      rim.push_back({profile[4].x, pen.Inner() ? p.D4 / 2 : p.D2 / 2 - 6});
      pen.Chain(rim);
      pen.Chain(Slice(profile, 7, profile.size()));
      pen.Seg(profile[6].x, profile[6].y, profile[5].x, profile[5].y);
      pen.Seg(profile[7].x, profile[7].y, profile[6].x, profile[6].y);
      HoleWalls(pen);
      break;
    }
    case 4: {
      const double face = 4 - p.b1;
      pen.Chain(Slice(profile, 0, 5));
      if (!pen.Inner()) {
        pen.Seg(face, p.D2 / 2, face, p.D6 / 2);
      } else {
        // Inside an assembly the groove's mouth stays open in the face line.
        pen.Seg(face, p.D5 / 2 - p.a / 2 - T() * p.h, face, p.D6 / 2);
        pen.Seg(face, p.D2 / 2, face, p.D5 / 2 + p.a / 2 + T() * p.h);
      }
      pen.Chain(Slice(profile, 5, profile.size()));
      DrawGroove2008(pen);
      // The two walls can differ in length, as the slope behind the rim may cut into the hole's
      // inner side.
      pen.Seg(0, p.D1 / 2 - p.d / 2, HoleWallEnd2008(p), p.D1 / 2 - p.d / 2);
      pen.Seg(0, p.D1 / 2 + p.d / 2, 7 - p.b1, p.D1 / 2 + p.d / 2);
      BoltHoleAxis(pen);
      break;
    }
    default: break;
  }
}

// One bottom corner of the groove, rounded with R: the fillets of the flank and the bottom line
// through the corner whose centre lies inside the groove.
void GrooveCorner(const Painter& pen, bool outer) {
  const LidPart& p = pen.p;
  // The groove is cut from the back face at 4 - b1 toward the contact face, so its bottom has the
  // larger x.
  const double bottom = 4 - p.b1 + p.h;
  const double edge = outer ? p.D5 / 2 + p.a / 2 : p.D5 / 2 - p.a / 2;
  // The outer flank mirrors the inner one, and pen.s mirrors both for the half below the axis.
  const double flankAngle = outer ? 180 - kFlankAngle * pen.s : kFlankAngle * pen.s;
  const double mouth = outer ? edge + T() * p.h : edge - T() * p.h;
  dt::Coupling found[4];
  const int count = dt::CouplingLineLine(bottom, pen.s * edge, flankAngle, bottom, pen.s * edge, 90, p.R, found);
  for (int i = 0; i < count; ++i) {
    const dt::Coupling& c = found[i];
    // Two crossing lines allow a fillet in each of their four angles. Multiplying by pen.s brings
    // both halves to positive radii; the centre wanted lies on the groove's side of the edge and
    // short of the bottom.
    const bool inside = outer ? pen.s * c.centre.y < edge : pen.s * c.centre.y > edge;
    if (!inside || !(c.centre.x < bottom)) continue;
    dt::ArcByPoint(c.centre.x, c.centre.y, p.R, c.onFirst.x, c.onFirst.y, c.onSecond.x, c.onSecond.y,
                   outer ? -pen.s : pen.s, kMain);
    dt::LineSeg(4 - p.b1, pen.s * mouth, c.onFirst.x, c.onFirst.y, kMain);
    // The bottom line stops at the groove's middle, where the other corner's line meets it.
    dt::LineSeg(c.onSecond.x, c.onSecond.y, c.onSecond.x, pen.s * p.D5 / 2, kMain);
  }
}

void Cross(const LidPart& p) {
  dt::LineSeg(0, p.D / 2 + 6, 0, -p.D / 2 - 6, kAxis);
  dt::LineSeg(p.D / 2 + 6, 0, -p.D / 2 - 6, 0, kAxis);
}

}  // namespace

// Where the hole's inner wall ends in execution 4. The slope's foot has radius D2 / 2 + 3 and
// falls 3 over a length of 3, so a foot reaching 2 past the wall lengthens the wall by 2: with D2
// = 300, a wall at 151 and b1 = 40 it ends at -35 instead of -33.
double HoleWallEnd2008(const LidPart& p) {
  const double reach = p.D2 / 2 + 3, wall = p.D1 / 2 - p.d / 2;
  return reach >= wall ? 7 - p.b1 - (reach - wall) : 7 - p.b1;
}

// The half contour from the centre of the contact face, round the rim, to the centre of the back.
// The order is relied on: in executions 1 to 3 point 3 is the first after the rim's back corner,
// and in execution 4 point 5 is the first inside the groove. An unknown execution gives no points.
std::vector<Pt> Profile2008(const LidPart& p, int execution) {
  const double slope = p.D2 / 2 - (p.b1 - p.b2);
  switch (execution) {
    case 1: return {{0, 0}, {0, p.D / 2}, {-p.b2, p.D / 2}, {-p.b2, p.D2 / 2}, {-p.b1, slope}, {-p.b1, 0}};
    case 2:
      return {{0, 0},
              {0, p.D / 2},
              {-p.b2, p.D / 2},
              {-p.b2, p.D3 / 2},
              {-p.b2 - 6, p.D3 / 2},
              {-p.b2 - 6, p.D4 / 2},
              {-p.b2, p.D4 / 2},
              {-p.b2, p.D2 / 2},
              {-p.b1, slope},
              {-p.b1, 0}};
    case 3:
      return {{0, 0},
              {0, p.D / 2},
              {-p.b2, p.D / 2},
              {-p.b2, p.D3 / 2},
              {-p.b2 - 6, p.D3 / 2},
              {-p.b2 - 6, p.D2 / 2},
              {-p.b1, slope},
              {-p.b1, 0}};
    case 4:
      return {{0, 0},
              {0, p.D / 2},
              {7 - p.b1, p.D / 2},
              {7 - p.b1, p.D2 / 2 + 3},
              {4 - p.b1, p.D2 / 2},
              {4 - p.b1, p.D6 / 2},
              {-p.b1, p.D6 / 2 - 4},
              {-p.b1, 0}};
    default: return {};
  }
}

// The two corners meet at D5 / 2 and form one unbroken line from mouth to mouth, which lets the
// groove serve as a hatch boundary too.
void DrawGroove2008(const Painter& pen) {
  GrooveCorner(pen, true);
  GrooveCorner(pen, false);
}

void DrawCover2008(const Painter& pen) {
  const LidPart& p = pen.p;
  // Drawn with the positive half only, so that drawing both halves does not double the axis.
  if (pen.s > 0 && pen.AxisFlag()) pen.Seg(-(p.b1 + 3), 0, 3, 0, kAxis);
  if (pen.Section()) {
    Section(pen);
  } else {
    Side(pen);
  }
}

void HatchCover2008(const Painter& pen) {
  const LidPart& p = pen.p;
  // When no hatch is opened, neither a boundary nor EndHatch() may follow.
  if (!pen.Hatch(pen.lid.HatchAngle())) return;
  const std::vector<Pt> profile = Profile2008(p, pen.Execution());
  const double inner = p.D1 / 2 - p.d / 2;
  switch (pen.Execution()) {
    case 1:
    case 2:
    case 3:
      // The rim beyond the bolt holes, and the body inside them: the profile from the rim's back on.
      RimChains(pen);
      pen.Chain(Joined(Joined({Pt{0, 0}, Pt{0, inner}, Pt{-p.b2, inner}}, Slice(profile, 3, profile.size())), {Pt{0, 0}}));
      break;
    case 4: {
      const double face = 4 - p.b1;
      // Closes the rim's area, as the chain below runs round it by the hole's side only.
      pen.Seg(0, p.D / 2, 7 - p.b1, p.D / 2);
      pen.Chain({{0, p.D / 2}, {0, p.D1 / 2 + p.d / 2}, {7 - p.b1, p.D1 / 2 + p.d / 2}, {7 - p.b1, p.D / 2}});
      // The body's boundary is made of three pieces laid end to end: up to the groove's outer
      // mouth, through the groove, and from its inner mouth back to the centre. A gap between them
      // would leave the area open.
      pen.Chain(
          {{0, 0}, {0, inner}, {HoleWallEnd2008(p), inner}, {face, p.D2 / 2}, {face, p.D5 / 2 + p.a / 2 + T() * p.h}});
      DrawGroove2008(pen);
      pen.Chain(Joined(Joined({Pt{face, p.D5 / 2 - p.a / 2 - T() * p.h}}, Slice(profile, 5, profile.size())), {Pt{0, 0}}));
      break;
    }
    default: break;
  }
  pen.EndHatch();
}

void DrawCoverOutline2008(const Painter& pen) {
  const LidPart& p = pen.p;
  pen.Chain(Profile2008(p, pen.Execution()));
  if (pen.Execution() == 4) {
    DrawGroove2008(pen);
    // Runs from the raised end's back to 3 beyond the groove's bottom.
    pen.Seg(-p.b1, p.D5 / 2, 7 - p.b1 + p.h, p.D5 / 2, kAxis);
  }
  if (pen.AxisFlag()) BoltHoleAxis(pen);
}

void DrawCoverFace2008(const TLid& lid) {
  const LidPart& p = lid.Part();
  dt::Circle(0, 0, p.D / 2, kMain);
  BoltHoles(lid.Part(), lid.Part().d / 2, lid.AxisFlag());
  // Within an assembly the cover leaves out its bolt circle and centre lines.
  if (lid.AxisFlag() && !lid.InnerPart()) {
    dt::Circle(0, 0, p.D1 / 2, kAxis);
    Cross(p);
  }
}

void DrawCoverBack2008(const TLid& lid) {
  const LidPart& p = lid.Part();
  dt::Circle(0, 0, p.D / 2, kMain);
  dt::Circle(0, 0, p.D1 / 2, kAxis);
  BoltHoles(lid.Part(), lid.Part().d / 2, true);
  const double slope = p.D2 / 2 - (p.b1 - p.b2);
  const auto ring = [](double r) { dt::Circle(0, 0, r, kMain); };
  switch (lid.Execution()) {
    case 1:
      ring(p.D2 / 2);
      ring(slope);
      break;
    case 2:
      ring(p.D3 / 2);
      ring(p.D4 / 2);
      ring(p.D2 / 2);
      ring(slope);
      break;
    case 3:
      ring(p.D3 / 2);
      ring(p.D2 / 2);
      ring(slope);
      break;
    case 4: {
      const double r = p.D2 / 2 + 3;
      dt::MathPoint q[2];
      // Broken at the holes when it reaches them: each arc runs between two neighbouring holes.
      if (r >= p.D1 / 2 - p.d / 2 && p.n >= 1 && dt::IntersectCirCir(0, 0, r, 0, p.D1 / 2, p.d / 2, q) == 2) {
        for (int i = 0; i < p.n; ++i) {
          // The crossings are found for the hole on the y axis and turned into place. An arc
          // starts at one side of its hole and ends at the facing side of the next: with 4 holes
          // the ends are turned by 90, 180, 270 and 360 degrees.
          double x1 = q[1].x, y1 = q[1].y, x2 = q[0].x, y2 = q[0].y;
          dt::Rotate(x1, y1, 0, 0, HoleAngle(i, p.n));
          dt::Rotate(x2, y2, 0, 0, 360.0 * (i + 1) / p.n);
          dt::ArcByPoint(0, 0, r, x1, y1, x2, y2, 1, kMain);
        }
      } else {
        ring(r);
      }
      ring(p.D2 / 2);
      // The groove appears by the two edges of its mouth; its bottom edges are not drawn.
      ring(p.D5 / 2 - p.a / 2 - T() * p.h);
      ring(p.D5 / 2 + p.a / 2 + T() * p.h);
      ring(p.D6 / 2);
      ring(p.D6 / 2 - 4);
      break;
    }
    default: break;
  }
  Cross(p);
}

}  // namespace manway::cover
