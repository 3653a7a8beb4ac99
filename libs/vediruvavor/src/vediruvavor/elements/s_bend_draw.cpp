// The S-bend's outline in the plan, the side view and the two oblique views, and its dialog sketch.

#include <algorithm>
#include <cmath>

#include "vediruvavor/elements/primitives.h"
#include "vediruvavor/elements/s_bend.h"
#include "vediruvavor/elements/sketch.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace vent {
namespace {

using SP = dt::MathPoint;

// Sketch proportions, not real sizes: DrawSketch scales the section, length and offset by
// sketchSize / 530, so a sketchSize of 265 halves them.
constexpr double kSketchSide = 530, kSketchSmall = 312, kSketchLength = 800;
constexpr double kSketchOffset = 230, kSketchOffset2 = 180;
constexpr double kMarkSize = 0.001;

SP SGo(SP p, double angle, double length) { return dt::MovePoint(p.x, p.y, angle, length); }
double SAngle(SP a, SP b) { return dt::AngleOf(a.x, a.y, b.x, b.y); }
void SLine(SP a, SP b, int style) { DrawGuardedLine(a.x, a.y, b.x, b.y, style); }

// The outer corner moved so that the inclined part keeps the width A across its own axis.
SP KeepWidth(SP inner, SP outer, double middle, double stub, double width) {
  // The inclined wall starts at the inner corner. Its normal towards the outer corner gives a
  // point one width away, and the parallel through that point is cut with the outer stub wall.
  // With stub 0°, middle 30° and width 100, the outer corner slides 100 * tan(15°) = 26.8 along
  // its stub. If the lines do not meet, the corner stays where it was.
  const dt::MathPoint foot = dt::PerpendicularFoot(outer.x, outer.y, inner.x, inner.y, middle);
  const double n = dt::AngleOf(foot.x, foot.y, outer.x, outer.y);
  const SP q = SGo(inner, n, width);
  dt::MathPoint cut{};
  if (!dt::IntersectLinLin(q.x, q.y, middle, outer.x, outer.y, stub, cut)) return outer;
  return cut;
}

}  // namespace

// A negative kind only brings the connection points and directions up to date; nothing is drawn
// and the insulation is not applied. Other kinds go on to one drawing pass, or two when
// ApplyInsulation reports insulation.
int CTurnSRect::DrawShape(int kind) {
  CElemData& d = data;
  const int e = OffsetOrientation();
  if (d.direction == 1 && d.axis == 1) d.direction = 0;
  const auto points = [this, e] {
    CElemData& p = data;
    PlaceConnections(e);
    switch (p.axis) {
      // In this view both connections get the same direction; in the others connection 1 faces
      // opposite to connection 2.
      case 1:
        TurnPointsXZ(90);
        p.conn2.direction = Angle12();
        p.conn1.direction = p.conn2.direction;
        break;
      case 2:
      case 3:
        TurnPointsXZ(p.axis == 2 ? 45 : -45);
        p.conn2.direction = Angle12();
        p.conn1.direction = p.conn2.direction + 180;
        break;
      default:
        p.conn2.direction = Angle13();
        p.conn1.direction = p.conn2.direction + 180;
        break;
    }
  };
  points();
  if (kind < 0) return 2;
  const std::int16_t kept = lineStyle;
  const bool insulated = ApplyInsulation(+1);
  // The connection points depend on the data, so they are placed again after each ApplyInsulation
  // call and before the pass that draws from them. The -1 call must follow every successful +1
  // call, or the element would stay in its insulated state.
  if (insulated) points();
  DrawPass(e, true, lineStyle);
  if (insulated) {
    ApplyInsulation(-1);
    points();
    DrawPass(e, false, dt::kStyleHidden);
  }
  lineStyle = kept;
  return 2;
}

// The side and oblique views take their style from the lineStyle member, so the pass sets it for
// their sake and puts the former value back at the end.
void CTurnSRect::DrawPass(int e, bool first, int style) {
  const std::int16_t kept = lineStyle;
  lineStyle = static_cast<std::int16_t>(style);
  const CElemData& d = data;
  const SP p1{d.conn1.x, d.conn1.y}, p2{d.conn2.x, d.conn2.y};
  if (d.axis == 0 && e == 0) {
    BuildPlanOutline(true, p1, p2, d.length, first);
  } else if (d.axis == 0) {
    // A vertical offset does not show sideways in the plan, so the bend is drawn there as a
    // straight segment between its connections.
    DrawSegmentOutline(p1.x, p1.y, p2.x, p2.y, d.conn1.width, first, first, true, true, style);
  } else if (d.axis == 1) {
    DrawSideView(e, first);
  } else if (e == 1) {
    DrawObliqueRise();
  } else {
    DrawObliquePlan(first);
  }
  lineStyle = kept;
}

void CTurnSRect::BuildPlanOutline(bool draw, SP p1, SP p2, double length, bool first) {
  // Indices 3 to 6 follow the left wall from p1 to p2, 8 to 11 the right wall back, and 7, 12 and
  // 13 close the ring. DrawObliquePlan relies on this order.
  SP* p = outline_;
  const double w = data.conn1.width;
  const SP c{p2.x, p1.y};
  // Each end keeps a straight stub of a fifth of the length: a length of 500 gives stubs of 100
  // and an inclined part of 300 between them.
  const double a = SAngle(p1, c), u = 0.2 * length;
  const double left = a + 90, right = a - 90;
  p[0] = p1, p[1] = p2, p[2] = c;
  p[3] = SGo(p1, left, w / 2), p[11] = SGo(p1, right, w / 2);
  p[4] = SGo(p[3], a, u), p[10] = SGo(p[11], a, u);
  p[6] = SGo(p2, left, w / 2), p[8] = SGo(p2, right, w / 2);
  p[5] = SGo(p[6], a + 180, u), p[9] = SGo(p[8], a + 180, u);
  p[7] = p2, p[12] = p1, p[13] = p[3];
  const double middle = SAngle(p[4], p[5]);
  // At each bend the inner corner stays and the outer one moves. For a run along +x that shifts
  // up, the first bend turns left, so 4 is inner and 10 outer; at the second bend 9 is inner and 5
  // outer. A downward shift swaps the roles. The middle angle is taken beforehand, from the
  // corners not yet moved.
  if (!(p1.y > p2.y)) {
    p[10] = KeepWidth(p[4], p[10], middle, a, w);
    p[5] = KeepWidth(p[9], p[5], middle, a, w);
  } else {
    p[4] = KeepWidth(p[10], p[4], middle, a, w);
    p[9] = KeepWidth(p[5], p[9], middle, a, w);
  }
  // DrawObliquePlan stops here: it needs the corner points and draws its own lines.
  if (!draw) return;
  const int style = type == kRunType ? dt::kStyleThin : lineStyle;
  for (const auto& [i, j] : {std::pair{3, 4}, {4, 5}, {5, 6}, {8, 9}, {9, 10}, {10, 11}}) SLine(p[i], p[j], style);
  // The end lines belong to the first pass, so the hidden second pass adds just the walls.
  if (first)
    for (const auto& [i, j] : {std::pair{6, 7}, {7, 8}, {11, 12}, {12, 13}}) SLine(p[i], p[j], style);
}

void CTurnSRect::DrawSideView(int e, bool first) {
  const CElemData& d = data;
  // The higher connection is seen whole and the lower one partly behind it; at equal heights
  // connection 1 counts as the higher.
  const bool oneHigher = d.conn1.z >= d.conn2.z;
  const CElemConn& hi = oneHigher ? d.conn1 : d.conn2;
  const CElemConn& lo = oneHigher ? d.conn2 : d.conn1;
  const SP up{hi.x, hi.y}, down{lo.x, lo.y};
  const double a = SAngle(up, down);
  const double c = e == 1 ? d.conn1.width : d.conn1.height, h = e == 1 ? d.conn1.height : d.conn1.width;
  // With h = 200 and S = 300 the upper section spans -100 to 100 around its centre and the walls
  // run on to 400, the far edge of a lower section centred at 300.
  const SP back = SGo(up, a + 180, h / 2), front = SGo(up, a, h / 2), far = SGo(front, a, d.dimension2);
  const SP b1 = SGo(back, a + 90, c / 2), b2 = SGo(back, a - 90, c / 2);
  const SP f1 = SGo(front, a + 90, c / 2), f2 = SGo(front, a - 90, c / 2);
  const SP e1 = SGo(far, a + 90, c / 2), e2 = SGo(far, a - 90, c / 2);
  SLine(b1, b2, lineStyle), SLine(b2, f2, lineStyle), SLine(f2, f1, lineStyle), SLine(f1, b1, lineStyle);
  SLine(f1, e1, lineStyle), SLine(f2, e2, lineStyle);
  if (first) {
    SLine(e1, e2, lineStyle);
  } else {
    dt::Circle(down.x, down.y, kMarkSize, dt::kStyleThin);
    dt::Circle(up.x, up.y, kMarkSize, dt::kStyleThin);
  }
}

void CTurnSRect::DrawObliquePlan(bool first) {
  CElemData& d = data;
  // Depth is foreshortened by cos 45°: a height of 200 shows as dd = 141.4, half of it (g = 70.7)
  // to either side of the axis. The length passed on is shortened alike.
  const double dd = d.conn1.height * dt::CosD(45), g = dd / 2;
  BuildPlanOutline(false, {d.conn1.x, d.conn1.y}, {d.conn2.x, d.conn2.y}, d.length * dt::CosD(45), first);
  SP* p = outline_;
  const double beta = SAngle(p[0], p[2]);
  const int style = lineStyle;
  if (d.conn1.z > d.conn2.z) {
    // Points 2 and 12 must be taken before the loop moves 3 and 11 the other way; that puts each
    // pair a full dd apart.
    p[2] = SGo(p[3], beta + 180, g);
    p[12] = SGo(p[11], beta + 180, g);
    for (int i = 3; i <= 11; ++i) p[i] = SGo(p[i], beta, g);
    for (int i = 2; i < 12; ++i) SLine(p[i], p[i + 1], style);
    SLine(p[11], p[3], style);
    if (d.direction == 1) {
      p[19] = SGo(p[5], beta + 180, dd), p[20] = SGo(p[4], beta + 180, dd);
      SLine(p[5], p[19], style);
    } else {
      p[19] = SGo(p[9], beta + 180, dd), p[20] = SGo(p[10], beta + 180, dd);
      SLine(p[9], p[19], style);
    }
  } else {
    for (int i = 3; i <= 11; ++i) p[i] = SGo(p[i], beta + 180, g);
    // Here the order is reversed: 7 and 13 start from the corners already moved back, so they end
    // up dd ahead of them and show the far end's depth.
    p[7] = SGo(p[6], beta, dd), p[13] = SGo(p[8], beta, dd), p[12] = p[3];
    for (const auto& [i, j] : {std::pair{3, 4}, {4, 5}, {5, 6}, {6, 7}, {8, 9}, {9, 10}, {10, 11}, {11, 12}, {8, 13},
                               {6, 8}})
      SLine(p[i], p[j], style);
    // The side of the shift decides which inclined wall shows its depth; points 19 and 20 hold
    // that wall's displaced edge, joined by the last line below.
    if (d.direction == 1) {
      p[19] = SGo(p[10], beta, dd), p[20] = SGo(p[9], beta, dd);
      SLine(p[10], p[19], style);
    } else {
      p[19] = SGo(p[4], beta, dd), p[20] = SGo(p[5], beta, dd);
      SLine(p[4], p[19], style);
    }
  }
  SLine(p[19], p[20], style);
}

void CTurnSRect::DrawObliqueRise() {
  const CElemData& d = data;
  const bool oneHigher = d.conn1.z >= d.conn2.z;
  const CElemConn& hiC = oneHigher ? d.conn1 : d.conn2;
  const CElemConn& loC = oneHigher ? d.conn2 : d.conn1;
  outline_[21] = {hiC.x, hiC.y};
  outline_[20] = {loC.x, loC.y};
  const SP hi = outline_[21], lo = outline_[20];
  const double dd = d.conn1.height * dt::CosD(45), g = dd / 2, w = d.conn1.width;
  const double c = SAngle(hi, lo);
  // The upper section reaches g before and after its centre, while the lower one shows just its
  // far edge, g beyond its own centre.
  const SP hm = SGo(hi, c + 180, g), hp = SGo(hi, c, g), dp = SGo(lo, c, g);
  const auto l = [c, w](SP q) { return SGo(q, c + 90, w / 2); };
  const auto r = [c, w](SP q) { return SGo(q, c - 90, w / 2); };
  const int style = lineStyle;
  SLine(l(hp), r(hp), style);
  SLine(r(hp), r(dp), style);
  SLine(r(dp), l(dp), style);
  SLine(l(dp), l(hm), style);
  SLine(r(hm), r(hp), style);
}

void CTurnSRect::DrawSketchOffset(double s, double length, double offset, double height) {
  const CElemData& d = data;
  const SP end{d.conn2.x, d.conn2.y};
  // S is measured at the outlet, from the inlet's axis carried over to that x up to the outlet's
  // centre; the thin line shows the carried axis.
  const SP start{d.conn2.x, d.conn1.y};
  SLine(start, SGo(start, 0, 0.2 * length), dt::kStyleThin);
  DrawDimension(true, "S", static_cast<float>(start.x), static_cast<float>(start.y), static_cast<float>(end.x),
                static_cast<float>(end.y), offset, height, false);
  (void)s;
}

std::int32_t CTurnSRect::DrawSketch(const CElemData& record) {
  if (dt::DistancePntPnt(0, 0, 1, 0) <= 0) return 0;
  CElemData& d = data;
  // The element's own data is overwritten by the record and then by sketch sizes, so it no longer
  // holds the real dimensions after this call.
  d = record;
  NormalizeSection(d, d.conn1);
  NormalizeSection(d, d.conn2);
  const bool side = d.axis == 2 || d.axis == 3;
  if (side) {
    // Oblique views are sketched as a plain plan or rise, chosen by the variant. This has to
    // precede OffsetOrientation and DrawShape, which work from the changed data.
    d.axis = 0, d.direction = 0;
    d.orientation = static_cast<std::int16_t>(d.variant > 179 ? 1 : 0);
  }
  const bool square = std::fabs(d.conn1.width - d.conn1.height) < 0.1;
  if (square) {
    d.conn1.width = d.conn1.height = kSketchSide;
  } else if (side) {
    d.conn1.width = d.variant > 179 ? kSketchSmall : kSketchSide;
    d.conn1.height = d.variant > 179 ? kSketchSide : kSketchSmall;
  } else {
    const bool wide = d.conn1.width >= d.conn1.height;
    d.conn1.width = wide ? kSketchSide : kSketchSmall;
    d.conn1.height = wide ? kSketchSmall : kSketchSide;
  }
  d.length = kSketchLength;
  d.dimension2 = d.variant <= 180 ? kSketchOffset : kSketchOffset2;
  d.anchor = 1;
  const double k = sketchSize / kSketchSide, unit = kSketchSide * k;
  d.conn1.width *= k, d.conn1.height *= k, d.dimension2 *= k, d.length *= k;
  d.conn2.width = d.conn1.width, d.conn2.height = d.conn1.height;
  // The floor keeps S large enough for its dimension. At k = 1 with S = 230, e1 = 1754, e2 = 1979
  // and g is about 2644, so the floor is about 159 and 230 stands.
  const double e1 = 1.8 * unit + d.length, e2 = 3.3 * unit + d.dimension2;
  const double g = Hypot(e1, e2);
  d.dimension2 = std::max(double{d.dimension2}, 0.06 * g);
  double offset = 0, height = 0;
  DimensionSizes(g / 2, offset, height);
  const std::string first = d.orientation == 0 ? "A" : "B", second = d.orientation == 0 ? "B" : "A";
  const int e = OffsetOrientation();
  const std::int32_t group = dt::NewGroup(1);
  if (d.axis == 1) {
    dt::Mtr(0.4 * unit, unit, 0, 1.0);
    DrawShape(1);
    DrawSectionDim(*this, 2, g / 2, true, -1, first, false);
    DrawDimension(false, e == 1 ? second : "S", 0, static_cast<float>(-d.conn1.width / 2),
                  static_cast<float>(d.dimension2), static_cast<float>(-d.conn1.width / 2), offset, height, false);
    DrawConnNumber(*this, 1, 1, g / 2);
    DrawConnNumber(*this, 2, 1, g / 2);
    dt::DeleteMtr();
  } else {
    dt::Mtr(0, e == 0 ? 0.8 * unit : 0, 0, 1.0);
    DrawShape(1);
    DrawSectionDim(*this, 1, g / 2, true, -1, first, false);
    DrawDimension(false, "L", static_cast<float>(d.conn1.x), static_cast<float>(-d.conn1.width),
                  static_cast<float>(d.conn2.x), static_cast<float>(-d.conn1.width), offset, height, false);
    if (e == 0) {
      DrawSketchOffset(d.dimension2, d.length, offset, height);
    } else {
      DrawSectionDim(*this, 2, g / 2, false, 1, second, false);
      DrawDimension(true, "S", static_cast<float>(d.conn2.x), 0, static_cast<float>(d.conn2.x),
                    static_cast<float>(d.dimension2), offset, height, false);
    }
    DrawConnNumber(*this, 1, 1, g / 2);
    DrawConnNumber(*this, 2, 1, g / 2);
    dt::DeleteMtr();
  }
  // The marks span exactly e1 across and e2 up, so the group's extent does not shrink to the lines
  // drawn.
  const dt::MathPoint marks[4] = {{-0.3 * e1, 0}, {0.7 * e1, 0}, {0, -unit}, {0, e2 - unit}};
  MarkPoints4(marks);
  dt::EndGroup();
  return group;
}

}  // namespace vent
