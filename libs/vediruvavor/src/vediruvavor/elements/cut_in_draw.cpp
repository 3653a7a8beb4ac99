// The cut-ins' outlines in the element's own frame and the fixed pictures of their dialogs.

#include <cmath>

#include "vediruvavor/base/cut_in_geometry.h"
#include "vediruvavor/elements/cut_ins.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/sketch.h"
#include "vediruvavor/base/frame.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/object_moves.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"
#include "vediruvavor/base/scheme_drawing.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"

namespace vent {
namespace {

using CutP = dt::MathPoint;

constexpr double kCutMarkRadius = 0.01;
constexpr double kCutViewAngle = 45;
// Heights or diameters closer than this count as equal.
constexpr double kCutSame = 0.1;
constexpr double kCutLabelHeight = 7, kCutLengthLabelHeight = 6.4, kCutLengthLabelWidth = 1.5;

// The corners below are built with this: angle + 180 goes back along a direction, ±90 goes
// sideways.
CutP CutGo(CutP p, double angle, double length) { return dt::MovePoint(p.x, p.y, angle, length); }
CutP CutPt(const CElemConn& c) { return {c.x, c.y}; }
double CutDist(CutP a, CutP b) { return dt::DistancePntPnt(a.x, a.y, b.x, b.y); }
void CutLine(CutP a, CutP b, int style) { DrawGuardedLine(a.x, a.y, b.x, b.y, style); }
void CutArc(CutP a, CutP b, CutP c, int style) { dt::ArcBy3Points(a.x, a.y, b.x, b.y, c.x, c.y, style); }

void CutLabel(double x, double y, const char* text) { dt::Text(x, y, 0, kCutLabelHeight, 1.0, 0, text); }
void CutLengthLabel(double x, double y, double height) { dt::Text(x, y, 90, height, kCutLengthLabelWidth, 0, "L"); }

// The duct wall the sketches stand on: a straight wall, or an arc of a round duct.
void CutSketchWall(bool round) {
  if (round) {
    // The arc peaks at the origin, so a branch stands at y = 0 on either kind of wall.
    dt::ArcBy3Points(-70, -12, 0, 0, 70, -12, dt::kStyleMain);
  } else {
    dt::LineSeg(-70, 0, 70, 0, dt::kStyleMain);
  }
  dt::LineSeg(-70, -30, 70, -30, dt::kStyleMain);
}

// Mirrors a closed sketch group about the axes the cut code asks for.
void CutMirrorSketch(std::int32_t group, bool turned, bool back) {
  // The first mirror line is the y axis and swaps left and right; the second is the x axis and
  // swaps top and bottom.
  if (turned) dt::MirrorGroup(group, 0, 0, 0, 10);
  if (back) dt::MirrorGroup(group, 0, 0, 10, 0);
}

}  // namespace

// --- rectangular ---

int CCutRect::DrawShape(int kind) {
  Geometry();
  if (kind < 0) return 2;
  const std::int16_t kept = lineStyle;
  const bool insulated = ApplyInsulation(+1);
  // The points depend on the sizes, so they are worked out again after each change of insulation.
  if (insulated) Geometry();
  DrawRectPass(true, lineStyle);
  if (insulated) {
    ApplyInsulation(-1);
    Geometry();
    DrawRectPass(false, dt::kStyleHidden);
  }
  lineStyle = kept;
  return 2;
}

// The first pass draws the full outline with its connection marks; the second leaves out some end
// edges and the marks. Which view is drawn depends on the axis and, for axis 0, on whether both
// connections have the same height.
void CCutRect::DrawRectPass(bool first, int style) {
  const CElemData& d = data;
  const CutP p1 = CutPt(d.conn1), p2 = CutPt(d.conn2), p3 = CutPt(d.conn3), pa{d.axisX, d.axisY};
  const double a12 = angle12, a13 = angle13;
  const double a = d.conn2.width, b = d.conn2.height, r = d.dimension2, d3 = d.conn3.width, l = d.length;
  const bool round = OnRoundDuct();
  if (d.axis == 0 && std::fabs(d.conn1.z - d.conn2.z) <= kCutSame) {
    // The shoe seen in plan: a straight wall, the outlet end and the curved heel.
    const CutP v = CutGo(p1, a13 + 180, a / 2), c = CutGo(v, a12, l), u = CutGo(c, a13, a);
    // The middle point of the heel's arc: L = 300 and R = 150 put it 180.1 back from u and 30.1
    // outwards. The added 0.1 keeps it apart from u even when L and R are 0.
    const CutP w = CutGo(CutGo(u, a12 + 180, 0.6 * l + 0.1), a13, 0.2 * r + 0.1);
    CutLine(v, c, style);
    if (first) CutLine(c, p2, style), CutLine(p2, u, style);
    CutArc(u, w, p3, style);
    if (!round) {
      if (first) CutLine(v, p3, style);
    } else {
      // A round wall curves away from the foot, so the sides are carried on by k towards the
      // duct's axis and joined there instead of along v-p3.
      const double k = SegmentHeight(d3, b);
      const CutP e = CutGo(p3, a12 + 180, k), i = CutGo(v, a12 + 180, k);
      CutLine(p3, e, style), CutLine(e, i, style), CutLine(i, v, style);
    }
  } else if (d.axis == 0) {
    // Standing on top of or under the duct, drawn in the 45-degree convention.
    const double s45 = dt::SinD(45);
    // Lengths along a12 are shortened by sin 45, so A = 200 shows as 141.4. The offset e runs
    // along a13, across the slope, and keeps its size.
    const double h = a * s45, k = SegmentHeight(d3, a) * s45, dd = (0.6 * l + 0.1) * s45, e = 0.2 * r + 0.1;
    const CutP v = CutGo(p2, a13, b / 2);
    // With the outlet above the duct its whole opening and both heel arcs are drawn; otherwise one
    // side edge and one arc are enough.
    const bool higher = d.conn2.z > d.conn1.z;
    CutP w;
    if (higher) {
      const CutP c = CutGo(v, a12 + 180, h / 2), g = CutGo(v, a12, h / 2);
      w = CutGo(p3, a12 + 180, h / 2);
      const CutP i = CutGo(p3, a12, h / 2);
      const CutP u = CutGo(CutGo(c, a12 + 180, dd), a13, e), ee = CutGo(CutGo(g, a12 + 180, dd), a13, e);
      const CutP n = CutGo(CutGo(p2, a13 + 180, b / 2), a12 + 180, h / 2), n2 = CutGo(n, a12, h);
      CutLine(c, n, style), CutLine(n, n2, style), CutLine(n2, g, style), CutLine(g, c, style);
      CutLine(i, w, style), CutLine(n, w, style);
      CutArc(i, ee, g, style);
      CutArc(w, u, c, style);
    } else {
      const CutP c = CutGo(v, a12, h / 2);
      w = CutGo(p3, a12, h / 2);
      const CutP u = CutGo(CutGo(c, a12 + 180, dd), a13, e), n = CutGo(c, a13 + 180, b);
      CutLine(c, n, style), CutLine(n, w, style);
      CutArc(w, u, c, style);
    }
    // Below the duct, this piece of wall is drawn only if it starts outside the duct's half width,
    // where the duct does not cover it.
    if (higher || CutDist(w, pa) > ductWidth / 2) CutLine(w, CutGo(w, a12 + 180, k), style);
  } else if (d.axis == 1) {
    // Seen from above: A across, from B/2 behind the point to B/2 + R before it.
    const CutP back = CutGo(p1, a13 + 180, b / 2), front = CutGo(p1, a13, b / 2 + r);
    const CutP c1 = CutGo(back, a13 + 90, a / 2), c2 = CutGo(back, a13 - 90, a / 2);
    const CutP c3 = CutGo(front, a13 - 90, a / 2), c4 = CutGo(front, a13 + 90, a / 2);
    CutLine(c1, c2, style), CutLine(c2, c3, style), CutLine(c3, c4, style), CutLine(c4, c1, style);
    // The line between outlet and heel is drawn for direction 0 alone.
    if (d.direction == 0) {
      const CutP outlet = CutGo(p1, a13, b / 2);
      CutLine(CutGo(outlet, a13 + 90, a / 2), CutGo(outlet, a13 - 90, a / 2), style);
    }
  } else {
    // The duct runs across the view.
    const CutP u1 = CutGo(p1, a12 - 90, a / 2), e1 = CutGo(p1, a12 + 90, a / 2);
    const CutP w2 = CutGo(p2, a12 - 90, a / 2), g2 = CutGo(p2, a12 + 90, a / 2);
    CutLine(u1, w2, style), CutLine(w2, p2, style), CutLine(p2, g2, style), CutLine(g2, e1, style), CutLine(e1, u1, style);
    if (round) {
      // A branch narrower than the duct by more than 1 has its sides extended by the segment
      // height. A wider one runs to the duct's widest points: for a duct of 300, A = 200 takes the
      // first way and A = 299.5 the second.
      if (a + 1 < d3) {
        const double k = SegmentHeight(d3, a);
        CutLine(e1, CutGo(e1, a12 + 180, k), style), CutLine(u1, CutGo(u1, a12 + 180, k), style);
      } else {
        CutLine(e1, CutGo(pa, a12 + 90, d3 / 2), style), CutLine(u1, CutGo(pa, a12 - 90, d3 / 2), style);
      }
    }
  }
  if (first) {
    dt::Circle(p1.x, p1.y, kCutMarkRadius, dt::kStyleThin);
    dt::Circle(p2.x, p2.y, kCutMarkRadius, dt::kStyleThin);
  }
}

std::int32_t CCutRect::DrawSketch(const CElemData& record) {
  data = record;
  // The code fields come from data, so the record must be copied in first.
  DecodeCode();
  const bool round = codeMounting == 0, variantB = codeVariant == 1;
  // Chooses the side for the B and L labels. All positions here are those before the group is
  // mirrored at the end.
  const bool same = codeTurn == data.direction;
  const std::int32_t group = dt::NewGroup(1);
  CutSketchWall(round);
  // The shoe: the straight wall on the left, the outlet on top, the heel widening to the right.
  const double half = variantB ? 20 : 30, top = 60, heel = 20;
  dt::LineSeg(-half, 0, -half, top, dt::kStyleMain);
  dt::LineSeg(-half, top, half, top, dt::kStyleMain);
  // For half = 30 the heel goes from (30, 60) through (36, 21) to (50, 0).
  dt::ArcBy3Points(half, top, half + 0.3 * heel, top * 0.35, half + heel, 0, dt::kStyleMain);
  if (round) dt::LineSeg(-half, 0, half + heel, 0, dt::kStyleThin);
  const double shift = data.direction == 1 ? 1 : 0, turnShift = codeTurn == 1 ? 1 : 0;
  CutLabel(-4 + shift, top + 6 + shift, "A");
  CutLabel(same ? -half - 14 : half + 4, top - 18 + shift, "B");
  CutLabel(half + heel / 2 - 4 + turnShift, -14 + shift, "R");
  CutLengthLabel(same ? -half - 6 : half + heel + 10, top / 2 - 4, kCutLengthLabelHeight);
  dt::EndGroup();
  // Mirroring works on the finished group, so it has to follow EndGroup.
  CutMirrorSketch(group, codeTurn == 1, data.direction == 1);
  return group;
}

// --- round ---

CCutCir::CCutCir() {
  type = types::kRoundCutIn;
  InitTypeName();
  codeTurn = 0;
  codeVariant = 0;
  // -1 stands for a code not decoded yet; AreaAndMass then takes the mounting from the record
  // itself.
  codeMounting = -1;
}

void CCutCir::DecodeCode() {
  CCutRect::DecodeCode();
  // On a round duct the variant has no effect, so it is held at 0.
  if (codeMounting == 0) codeVariant = 0;
}

int CCutCir::DrawShape(int kind) {
  Geometry();
  if (kind < 0) return 2;
  const double dm = data.conn2.width, d3 = data.conn3.width;
  // How far the foot reaches into a round duct: to the axis when the branch is about as wide as
  // the duct, otherwise a third of the diameter. For a duct of 300 a branch of 300 gives 150 and
  // one of 200 gives 100. It is set once, before insulation is added.
  chordDepth = d3 < dm + 1 ? d3 / 2 : d3 / 3;
  const std::int16_t kept = lineStyle;
  const bool insulated = ApplyInsulation(+1);
  if (insulated) Geometry();
  DrawRoundPass(true, lineStyle);
  if (insulated) {
    ApplyInsulation(-1);
    Geometry();
    DrawRoundPass(false, dt::kStyleHidden);
  }
  lineStyle = kept;
  // Drawn outside the passes so that an insulated cut-in does not get these marks twice.
  dt::Circle(data.conn1.x, data.conn1.y, kCutMarkRadius, dt::kStyleMain);
  dt::Circle(data.conn2.x, data.conn2.y, kCutMarkRadius, dt::kStyleMain);
  return 2;
}

void CCutCir::DrawRoundPass(bool first, int style) {
  CElemData& d = data;
  const CutP p1 = CutPt(d.conn1), p2 = CutPt(d.conn2), pa{d.axisX, d.axisY};
  const double dm = d.conn2.width, d3 = d.conn3.width, r = d.dimension2, l = d.length, c = chordDepth;
  double a12 = angle12;
  // On a rectangular duct the branch is a plain cylinder and the method ends here. The code after
  // this block draws the saddle that a round duct needs.
  if (codeMounting == 1) {
    if (d.axis == 0) {
      DrawSegmentOutline(p1.x, p1.y, p2.x, p2.y, dm, first, first, true, true, style);
      if (first) CutLine({0, 0}, p2, dt::kStyleAxis);
    } else if (d.axis == 1) {
      if (first) {
        DrawCircleAxes(p1.x, p1.y, dm);
      } else {
        dt::Circle(p1.x, p1.y, dm / 2, style);
      }
    } else {
      const CutP r1 = CutGo(p1, a12 - 90, dm / 2), r2 = CutGo(p2, a12 - 90, dm / 2);
      const CutP l2 = CutGo(p2, a12 + 90, dm / 2), l1 = CutGo(p1, a12 + 90, dm / 2);
      CutLine(r1, r2, style), CutLine(r2, p2, style), CutLine(p2, l2, style), CutLine(l2, l1, style), CutLine(l1, r1, style);
      // Axis lines belong to the first pass alone; the hidden pass repeats just the outline.
      if (first) CutLine(p1, p2, dt::kStyleAxis);
    }
    return;
  }
  codeVariant = 0;
  if (d.axis == 0) {
    const double tilt = d.orientation == 0 ? 0 : d.direction == 0 ? 45 : -45;
    double k = std::fabs(dt::SinD(tilt));
    // Without tilt the sine is 0 and would flatten the drawing, so the factor becomes 1. At 45
    // degrees it stays 0.707.
    if (k < 0.1) k = 1;
    // The member itself is changed, not only the local copy taken on the next line.
    angle13 = a12 + 90;
    const double a13 = angle13;
    CutP q1 = p2, q2 = p2, q3 = p2;
    if (tilt != 0) {
      const double toward = tilt < 0 ? a12 + 180 : a12;
      q1 = CutGo(p2, toward, k * dm / 2);
      q2 = CutGo(p2, toward + 180, k * dm / 2);
      // Half the chord of the duct's circle at depth c, foreshortened by k: a duct of 300 with c =
      // 100 gives 141.4, shown as 100.
      q3 = CutGo(p2, toward + 180, k * std::sqrt(std::fabs(2 * c * d3 / 2 - c * c)));
    }
    const CutP r1 = CutGo(p2, a13, dm / 2), r2 = CutGo(p2, a13 + 180, dm / 2);
    const CutP behind = CutGo(q3, a12 + 180, (l + c) * k);
    // Measures the saddle's depth from p1. Without tilt, and with p2 at distance L from p1, the
    // depth is exactly c.
    const CutP t = CutGo(p1, a12 + 180, CutDist(p1, behind));
    // The saddle stands out by R on both sides of the branch: diameter 200 with R = 50 puts its
    // edges 150 from the centre line.
    const CutP s1 = CutGo(p1, a13, dm / 2 + r), s2 = CutGo(p1, a13 + 180, dm / 2 + r);
    const CutP t1 = CutGo(t, a13, dm / 2 + r), t2 = CutGo(t, a13 + 180, dm / 2 + r);
    CutLine(r1, s1, style), CutLine(r2, s2, style), CutLine(s1, t1, style), CutLine(t2, s2, style);
    if (first) CutLine(t1, t2, style), CutLine(q2, pa, dt::kStyleAxis);
    // Three looks of the outlet: a straight edge without tilt, a full ellipse when tilted one way
    // and a half ellipse the other way, whose half depends on the side of the origin p2 lies on.
    if (tilt == 0) {
      if (first) CutLine(r1, r2, style);
    } else if (tilt > 0) {
      if (CutInSectionView() && first) CutLine(q2, q1, dt::kStyleAxis), CutLine(r1, r2, dt::kStyleAxis);
      DrawEllipse(p2.x, p2.y, 0, kCutViewAngle, dm);
    } else {
      DrawHalfEllipseMain(p2.x, p2.y, 0, kCutViewAngle, p2.x < 0 ? -dm : dm);
    }
    if (tilt != 0 && first) {
      // The saddle's edges are continued level, each at its own y, to the duct's wall half a
      // diameter from the axis.
      const double wallX = CutGo(pa, a12, d3 / 2).x;
      CutLine(s1, {wallX, s1.y}, style), CutLine(s2, {wallX, s2.y}, style);
    }
    return;
  }
  if (d.axis == 1) {
    const double a13 = angle13;
    DrawCircleAxes(p1.x, p1.y, dm);
    // The 0.92 diameter passed here is twice the 0.46 used for y1 to y4, so k2 applies at just
    // those points.
    const double k2 = CalcCutInLengths(0, dm, 0.92 * dm, dm / 2 + r)[2];
    // Half the saddle's width along a13 ± 90: the duct's radius for a branch about as wide as the
    // duct, otherwise the half chord at depth c. A duct of 300 with c = 100 gives about 141.4.
    double h = c;
    if (dm + 1 >= d3) {
      h = d3 / 2;
    } else if (d3 / 2 > c + 1) {
      h = std::sqrt(std::fabs(c * d3 - c * c + 0.5));
    }
    const CutP m1 = CutGo(p1, a13, dm / 2 + r), m2 = CutGo(p1, a13 + 180, dm / 2 + r);
    const CutP x1 = CutGo(m1, a13 + 90, h), x2 = CutGo(m1, a13 - 90, h), x3 = CutGo(m2, a13 + 90, h), x4 = CutGo(m2, a13 - 90, h);
    const CutP y1 = CutGo(CutGo(m1, a13 + 90, 0.46 * dm), a13 + 180, k2), y2 = CutGo(CutGo(m1, a13 - 90, 0.46 * dm), a13 + 180, k2);
    const CutP y3 = CutGo(CutGo(m2, a13 + 90, 0.46 * dm), a13, k2), y4 = CutGo(CutGo(m2, a13 - 90, 0.46 * dm), a13, k2);
    // The circle with its axes above appears in both passes, the saddle's outline in the first
    // alone.
    if (!first) return;
    CutLine(x3, x4, style), CutLine(x1, x2, style);
    // Sizes that are close but not equal get four short edges running in to y1 to y4. Against a
    // duct of 300, a branch of 299.5 does so, while 300 and 200 get two straight sides.
    if (dm + 1 >= d3 && std::fabs(dm - d3) >= kCutSame) {
      CutLine(x3, y3, style), CutLine(x4, y4, style), CutLine(x2, y2, style), CutLine(x1, y1, style);
    } else {
      CutLine(x3, x1, style), CutLine(x4, x2, style);
    }
    return;
  }
  // The direction is measured from the two points here and replaces the stored angle.
  a12 = dt::AngleOf(p1.x, p1.y, p2.x, p2.y);
  const CutP a0 = CutGo(p1, a12 + 180, c);
  const CutP pr = CutGo(p2, a12 - 90, dm / 2), pl = CutGo(p2, a12 + 90, dm / 2);
  // c is the fallback when the line across the duct does not meet its circle.
  double h = c;
  if (d3 / 2 > c + 1) {
    dt::MathPoint cut[2];
    const int n = dt::IntersectCirLin(pa.x, pa.y, d3 / 2, a0.x, a0.y, a12 + 90, cut);
    // The nearer crossing serves both sides, which keeps the foot symmetrical about the branch.
    if (n > 0) h = std::min(CutDist(a0, cut[0]), n > 1 ? CutDist(a0, cut[1]) : CutDist(a0, cut[0]));
  }
  CutP b1 = CutGo(a0, a12 - 90, h), b2 = CutGo(a0, a12 + 90, h);
  {
    dt::MathPoint cut[2];
    const int n = dt::IntersectCirLin(pa.x, pa.y, d3 / 2, pl.x, pl.y, dt::AngleOf(pl.x, pl.y, b2.x, b2.y), cut);
    // With two crossings, the side from pl is cut where it first meets the duct's circle, and the
    // other side gets the same length so that both match. With fewer, the points stay as they
    // were.
    if (n == 2) {
      const CutP nearer = CutDist(pl, cut[0]) <= CutDist(pl, cut[1]) ? cut[0] : cut[1];
      const double along = CutDist(pl, nearer);
      b2 = nearer;
      b1 = CutGo(pr, dt::AngleOf(pr.x, pr.y, b1.x, b1.y), along);
    }
  }
  CutLine(b1, pr, style);
  if (first) CutLine(pr, p2, style), CutLine(p2, pl, style);
  CutLine(pl, b2, style);
  // Closes the foot along the duct through p1, in the main style in both passes.
  CutArc(b2, p1, b1, dt::kStyleMain);
}

void CCutCir::AreaAndMass(CElemData& r) const {
  // Set ahead of the early return, so it holds for catalogue rows as well.
  r.coefficient = 0.1f;
  if (r.hasRowMass) {
    AreaFromRow(r);
    return;
  }
  const int mounting = codeMounting >= 0 ? codeMounting : fit::DecodeCutCode(r.variant).mounting;
  double area = r.conn2.width * 3.1416 * r.length * 1e-6;
  // The round duct's saddle is counted as much area again as the pipe: diameter 200 and length 100
  // give 0.0628 square metres, doubled to 0.1257.
  if (mounting == 0) area *= 2;
  r.area = static_cast<float>(area);
  // Lengths up to 0.1 give 0, which also avoids dividing by zero.
  r.massPerMetre = r.length > 0.1 ? static_cast<float>(area * r.thickness * r.density / (0.001 * r.length)) : 0.0f;
  KeepStoredMass(r);
}

std::int32_t CCutCir::DrawSketch(const CElemData& record) {
  data = record;
  DecodeCode();
  const bool round = codeMounting == 0;
  const std::int32_t group = dt::NewGroup(1);
  CutSketchWall(round);
  const double half = 25, top = 60;
  // On a round duct the walls start at -4, since the arc lies about 1.5 below its peak at this
  // distance and a start at 0 would leave a gap.
  dt::LineSeg(-half, round ? -4 : 0, -half, top, dt::kStyleMain);
  dt::LineSeg(half, round ? -4 : 0, half, top, dt::kStyleMain);
  dt::LineSeg(-half, top, half, top, dt::kStyleMain);
  dt::LineSeg(0, -6, 0, top + 8, dt::kStyleAxis);
  DrawDimension(false, "d", static_cast<float>(-half), static_cast<float>(top), static_cast<float>(half),
                static_cast<float>(top), 10, 8, false);
  if (round) {
    // The two short strokes, 12 long, show the saddle's rim that the label R refers to.
    dt::LineSeg(-half - 12, 0, -half, 0, dt::kStyleMain);
    dt::LineSeg(half, 0, half + 12, 0, dt::kStyleMain);
    CutLabel(data.direction == 1 ? -half - 14 : half + 6, 4, "R");
    CutLengthLabel(half + 20, top / 2 - 4, kCutLengthLabelHeight);
  } else {
    CutLengthLabel(data.direction == 1 ? -half - 8 : half + 12, top / 2 - 4, kCutLabelHeight);
  }
  dt::EndGroup();
  // A round branch looks the same turned left to right, so only the direction mirrors the sketch.
  CutMirrorSketch(group, false, data.direction == 1);
  return group;
}

}  // namespace vent
