/*
 * Computes and draws the rectangular bends of 90 and 45 degrees, in the drawing and as a dialog
 * sketch. Each DrawBend picks its view from the connection levels or from axis and orientation,
 * and hands the drawing to InsulationPasses, which may run it twice with different sizes. Bends
 * lying in the plan share DrawPlanArcs. RectBendSketch overwrites the element's data with
 * schematic sizes, calls DrawShape and then places the dimensions from the connection positions.
 */
#include <algorithm>
#include <cmath>

#include "vediruvavor/elements/bends.h"
#include "vediruvavor/elements/const_rect.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/fitting_marks.h"
#include "vediruvavor/elements/sketch.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace vent {
namespace {

constexpr double kRectBendLevel = 0.1;
constexpr int kRectBendStyleHidden = dt::kStyleHidden;
constexpr int kRectBendMarkStyle = dt::kStyleThin;
constexpr int kRectBendRedrawKind = 5;

dt::MathPoint Move(dt::MathPoint p, double angle, double length) { return dt::MovePoint(p.x, p.y, angle, length); }
dt::MathPoint At(const CElemConn& c) { return {c.x, c.y}; }
double PlanDistance(const CElemConn& a, const CElemConn& b) { return dt::DistancePntPnt(a.x, a.y, b.x, b.y); }

// One leg seen along its axis: the bend stands up out of the plan.
bool LegAlongView(const CElemData& d) {
  // One connection must be level with connection 3 while the other falls on it in plan: with
  // connection 3 at (0, 0, 0), connection 1 at (-300, 0, 0) and connection 2 at (0, 0, 300), the
  // second leg is seen end on.
  return (std::fabs(d.conn1.z - d.conn3.z) < kRectBendLevel && PlanDistance(d.conn3, d.conn2) < kRectBendLevel) ||
         (std::fabs(d.conn2.z - d.conn3.z) < kRectBendLevel && PlanDistance(d.conn3, d.conn1) < kRectBendLevel);
}

// Draws one pass with the marks, then the real sizes hidden without them when insulated.
template <class Pass>
void InsulationPasses(CTurn& e, Pass pass) {
  // The two ApplyInsulation calls must stay paired, or the element would keep the insulated sizes.
  // The line style is put back for the same reason, since the second pass leaves it hidden.
  const std::int16_t kept = e.lineStyle;
  const bool insulated = e.ApplyInsulation(+1);
  pass(true);
  if (insulated) {
    e.ApplyInsulation(-1);
    e.lineStyle = kRectBendStyleHidden;
    pass(false);
  }
  e.lineStyle = kept;
}

}  // namespace

// The centre is (x0, y0), mirrored in y unless d is 0; r is the inner radius and w + r the outer.
// With w = 200, r = 100, y0 = -200, g = 90 and d = 0 the start face runs from (0, -100) to (0,
// 100) and the end face from (100, -200) to (300, -200). Without marks only the two arcs are
// drawn.
void CTurn::DrawPlanArcs(double x0, double y0, double w, double r, double g, int d, int style, bool marks) {
  const double k = d == 0 ? 1 : -1;
  const dt::MathPoint c{x0, k * y0};
  const double ro = w + r;
  const int sense = k < 0 ? 1 : -1;
  const bool code45 = data.variant == 45 || data.variant == 225;
  // The mirrored bend needs the negative end angle. At 90 degrees that is 0 on both sides, so only
  // the 45-degree variants need the case: -45 instead of 45.
  const double end = code45 && data.direction == 1 ? -45 : 90 - g;
  dt::ArcByAngle(c.x, c.y, r, k * 90, end, sense, style);
  const dt::MathPoint ei{c.x + r * dt::CosD(90 - g), c.y + k * r * dt::SinD(90 - g)};
  const dt::MathPoint eo{c.x + ro * dt::CosD(90 - g), c.y + k * ro * dt::SinD(90 - g)};
  const dt::MathPoint m = Move(ei, dt::AngleOf(ei.x, ei.y, eo.x, eo.y), dt::DistancePntPnt(ei.x, ei.y, eo.x, eo.y) / 2);
  if (marks) {
    Line(ei.x, ei.y, m.x, m.y, style);
    Line(m.x, m.y, eo.x, eo.y, style);
  }
  // The outer arc runs back from the end to the start, hence the sense opposite to the inner one.
  dt::ArcByAngle(c.x, c.y, ro, end, k * 90, static_cast<int>(k), style);
  const dt::MathPoint si{x0, k * r + k * y0}, so{x0, k * ro + k * y0};
  const dt::MathPoint sm{(si.x + so.x) / 2, (si.y + so.y) / 2};
  if (marks) {
    Line(si.x, si.y, sm.x, sm.y, style);
    Line(sm.x, sm.y, so.x, so.y, style);
  }
}

// --- the 90-degree bend ---

CTurn90Rect::CTurn90Rect() : CTurn(types::kRectBend90, 90, 3) {}

void CTurn90Rect::CalcGeometry() {
  TakeAngleAndSection(90);
  CalcGeometry90(data.conn1.width, data.conn1.height);
}

void CTurn90Rect::DrawBend(int kind) {
  if (kind == kRectBendRedrawKind) return;
  const double g = data.variant == 270 ? 90 : data.variant;
  InsulationPasses(*this, [&](bool marks) {
    const CElemData& d = data;
    // Read inside the pass, not before it, because the sizes differ between the insulated and the
    // real pass.
    const double A = d.conn1.width, B = d.conn1.height, r = d.dimension2;
    const int dir = d.direction;
    const double z1 = d.conn1.z, z2 = d.conn2.z, z3 = d.conn3.z;
    if (std::fabs(z1 - z3) < kRectBendLevel && std::fabs(z2 - z3) < kRectBendLevel)
      DrawPlanArcs(0, -(A / 2 + r), A, r, g, dir, lineStyle, marks);
    if (LegAlongView(d)) {
      // The origin is connection 1 for anchor 1 and connection 2 otherwise. With r = 100 and B =
      // 200 the outline spans 0 to 300 with the standing leg's edge at 100, or -200 to 100 with
      // the edge at -100.
      if (d.anchor == 1) {
        DrawRectOutline(0, 0, r + B, A, lineStyle);
        if (marks) dt::Circle(d.conn2.x, d.conn2.y, 0.1, kRectBendMarkStyle);
        if (dir == 0) Line(r, A / 2, r, -A / 2);
      } else {
        DrawRectOutline(-(r + B / 2), 0, r + B, A, lineStyle);
        dt::Circle(d.conn2.x, d.conn2.y, 0.1, kRectBendMarkStyle);
        if (dir == 0) Line(-B / 2, A / 2, -B / 2, -A / 2);
      }
    }
    // The section side B seen at 45 degrees: 200 appears as 141.4.
    const double h = B * dt::SinD(45);
    if ((z1 > z3 && z2 > z3) || (z1 < z3 && z2 < z3)) {
      const double u = Angle12();
      // The points are ordered along u: outer and inner edge at connection 1, then inner and outer
      // edge at connection 2. The sides below therefore join 0 to 3, and the cross lines sit at 1
      // and 2.
      const dt::MathPoint pts[4] = {Move(At(d.conn1), u + 180, h / 2), Move(At(d.conn1), u, h / 2),
                                    Move(At(d.conn2), u + 180, h / 2), Move(At(d.conn2), u, h / 2)};
      dt::MathPoint left[4], right[4];
      for (int i = 0; i < 4; ++i) left[i] = Move(pts[i], u + 90, A / 2), right[i] = Move(pts[i], u - 90, A / 2);
      Line(left[0].x, left[0].y, left[3].x, left[3].y);
      Line(right[0].x, right[0].y, right[3].x, right[3].y);
      Line(left[1].x, left[1].y, right[1].x, right[1].y);
      Line(left[2].x, left[2].y, right[2].x, right[2].y);
    }
    if ((z1 > z3 && z3 > z2) || (z1 < z3 && z3 < z2)) {
      const CElemConn& above = z1 > z3 ? d.conn1 : d.conn2;
      const CElemConn& below = z1 > z3 ? d.conn2 : d.conn1;
      const dt::MathPoint p = At(above);
      const double beta = dt::AngleOf(p.x, p.y, below.x, below.y);
      const dt::MathPoint p1 = Move(p, beta - 90, A / 2), p2 = Move(p, beta + 90, A / 2);
      // Everything is measured from the upper connection towards the lower one. With r = 100 and B
      // = 200, p3 lies 141.4 behind it and p5, 300 further on, 158.6 ahead; the upper opening
      // reaches 70.7 to either side.
      const dt::MathPoint p3 = Move(p, beta + 180, r * dt::SinD(45) + h / 2);
      const dt::MathPoint p5 = Move(p3, beta, r + B);
      const dt::MathPoint p6 = Move(p2, beta, h / 2), p7 = Move(p1, beta, h / 2);
      const dt::MathPoint p8 = Move(p2, beta + 180, h / 2), p9 = Move(p1, beta + 180, h / 2);
      const dt::MathPoint p10 = Move(p5, beta - 90, A / 2), p11 = Move(p5, beta + 90, A / 2);
      Line(p6.x, p6.y, p7.x, p7.y);
      Line(p11.x, p11.y, p10.x, p10.y);
      Line(p11.x, p11.y, p8.x, p8.y);
      Line(p10.x, p10.y, p9.x, p9.y);
    }
  });
}

// --- the 45-degree bend ---

CTurn45Rect::CTurn45Rect() : CTurn(types::kRectBend45, 45, 1) {}

void CTurn45Rect::CalcGeometry() {
  TakeAngleAndSection(45);
  CalcGeometry45(data.conn1.width, data.conn1.height);
}

// Inclined and vertical ends are refused, and so is a section whose b is under kRoundBelow, the
// bound TeeGeometry uses to tell a round main.
bool CTurn45Rect::ConnectionAccepted(const ParamTest& c) const { return c.axisCode == 0 && c.b >= kRoundBelow; }

void CTurn45Rect::DrawBend(int kind) {
  if (kind == kRectBendRedrawKind) return;
  InsulationPasses(*this, [&](bool marks) {
    const CElemData& d = data;
    const double A = d.conn1.width, B = d.conn1.height, r = d.dimension2;
    // e is half of B seen at 45 degrees: 70.7 for B = 200.
    const double hA = A / 2, hB = B / 2, e = hB * dt::SinD(45);
    const double x1 = d.conn1.x, x2 = d.conn2.x, y1 = d.conn1.y;
    if (d.axis == 1) {
      if (d.direction == 0) {
        DrawRectOutline(-hB, 0, B, A, lineStyle);
        Line(x2 + e, -hA, x2 + e, hA);
      } else {
        Line(x1 - hB, -hA, x1 - hB, hA);
        Line(x1 - hB, -hA, x1 + hB, -hA);
        Line(x1 - hB, hA, x1 + hB, hA);
        Line(x2 - e, -hA, x2 - e, hA);
      }
      Line(x2 - e, hA, x2 + e, hA);
      Line(x2 - e, -hA, x2 + e, -hA);
    } else if (BendOrientation(d) == 0) {
      DrawPlanArcs(0, -(A / 2 + r), A, r, 45, d.direction, lineStyle, marks);
    } else {
      Line(x1, y1 + hA, x1, y1 - hA);
      const double l = (r + B) * dt::CosD(45);
      Line(x1, y1 + hA, x1 + l, y1 + hA);
      Line(x1, y1 - hA, x1 + l, y1 - hA);
      if (marks) dt::Circle(d.conn2.x, d.conn2.y, 0.01, kRectBendMarkStyle);
      const double s = d.direction == 0 ? 1 : -1;
      // s mirrors the offset, so this line is the edge nearer to connection 1 for direction 0 and
      // the farther one for direction 1. Direction 0 then adds the farther edge itself.
      Line(x2 - s * hB * dt::CosD(45), hA, x2 - s * hB * dt::CosD(45), -hA);
      if (d.direction == 0) Line(x2 + s * hB * dt::CosD(45), hA, x2 + s * hB * dt::CosD(45), -hA);
    }
  });
}

// --- the dialog sketch of both ---

namespace {

std::int32_t RectBendSketch(CTurn& e, const CElemData& p) {
  if (dt::DistancePntPnt(0, 100, 100, 100) < 0.1) return 0;
  CElemData& d = e.data;
  d = p;
  const double a0 = d.conn1.width, b0 = d.conn1.height;
  // True only when sides and orientation disagree, such as 200 x 400 with orientation 0. Sides
  // within 0.1 of each other leave the section as it is.
  if (std::fabs(a0 - b0) > 0.1 && b0 > 0.1 &&
      ((a0 + 0.1 < b0 && d.orientation == 0) || (b0 + 0.1 < a0 && d.orientation == 1))) {
    NormalizeSection(d, d.conn1);
    NormalizeSection(d, d.conn2);
  }
  const std::string first = d.variant < 180 ? "B" : "A", second = d.variant < 180 ? "A" : "B";
  d.anchor = 1;
  if (d.conn1.width < 0.1 || d.conn1.height < 0.1) d.conn1.width = d.conn2.width, d.conn1.height = d.conn2.height;
  if (d.conn1.width < 0.1) return 0;
  if (e.type == types::kRectBend45) d.axis = 0;
  // The real sizes only decide the proportions: 300 x 200 becomes 500 x 250 and a square 500 x
  // 500. With a sketchSize of 100, k is 0.2, giving A = 100, B = 50 and r = 40 for a 90-degree
  // bend.
  double A = 500, B = 500;
  if (d.conn1.width <= d.conn1.height - 0.1) A = 250;
  if (d.conn1.width >= d.conn1.height + 0.1) B = 250;
  double lr = 500, r = d.variant == 90 || d.variant == 270 ? 200 : 250;
  const double k = static_cast<float>(e.sketchSize / lr);
  lr *= k, A *= k, B *= k, r *= k;
  d.conn1.width = d.conn2.width = A;
  d.conn1.height = d.conn2.height = B;
  const double t = 2.8 * lr + r;
  const double dg = dt::DistancePntPnt(0, 0, t, t);
  d.dimension2 = std::max(r, 0.06 * dg);
  r = d.dimension2;
  // The returns with 0 all come before this point, so an opened group is closed on every path.
  const std::int32_t group = dt::NewGroup(1);
  e.DrawShape(1);
  const double s = d.direction == 0 ? 1 : -1;
  const auto f = [](double v) { return static_cast<float>(v); };
  const double x1 = d.conn1.x, y1 = d.conn1.y, x2 = d.conn2.x, y2 = d.conn2.y;
  if (LegAlongView(d)) {
    DrawSectionDim(e, 1, dg / 2, true, -1, first, false);
    if (d.direction == 0) {
      double o = 0, h = 0;
      DimensionSizes(dg / 2, o, h);
      DrawDimension(false, "R", f(x1), f(y1 - A / 2), f(x1 + r), f(y2 - A / 2), -o, h, false);
      DrawDimension(false, second, f(x2 - B / 2), f(y2 - A / 2), f(x2 + B / 2), f(y2 - A / 2), -o, h, false);
      DrawConnectionMarker(x2, y2, A, B, 180);
    }
  } else {
    DrawSectionDim(e, 1, dg / 2, true, -1, second, false);
    const dt::MathPoint centre{x1, y1 - s * (A / 2 + r)};
    const bool noRadius = (d.variant == 45 && d.orientation == 1) || (d.variant == 225 && d.orientation == 0);
    if (!noRadius) {
      // The radius is dimensioned on the bisector of the arc, at 45 degrees for a 90-degree bend
      // and 67.5 for a 45-degree one, with the sign turned for the mirrored bend.
      const double g = d.variant == 270 ? 90 : d.variant == 225 ? 45 : d.variant;
      DrawRadialDim(centre.x, centre.y, (90 - g / 2) * s, r);
      dt::Point(centre.x, centre.y, dt::kStyleMain);
    }
  }
  const dt::MathPoint marks[4] = {{-1.2 * lr, 0}, {1.5 * lr + r, 0}, {0, -t / 2}, {0, t / 2}};
  MarkPoints4(marks);
  DrawConnNumber(e, 1, 1, dg / 2);
  DrawConnNumber(e, 2, 1, dg / 2);
  dt::EndGroup();
  return group;
}

}  // namespace

std::int32_t CTurn90Rect::DrawSketch(const CElemData& record) { return RectBendSketch(*this, record); }
std::int32_t CTurn45Rect::DrawSketch(const CElemData& record) { return RectBendSketch(*this, record); }

}  // namespace vent
