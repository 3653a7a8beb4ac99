/*
 * Computes points and angles in the plane and draws duct outlines from them as single lines,
 * circles and arcs. Taper works out the four corners of a piece and serves both rectangle methods;
 * BendPlan builds a bend from its axis points. Nearly all lines go through Line, where skipShort
 * and styleMode take effect, so outline methods need not test for pieces of zero length. Angles
 * are in degrees, and left of a direction means its angle plus 90.
 */
#include "vediruvavor/elements/draw_params.h"

#include <cmath>

#include "vediruvavor/elements/element.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"

namespace vent {
namespace {

constexpr double kDrawShortest = 0.001;

CDrawParams::Pt DrawMove(CDrawParams::Pt p, double angle, double length) { return dt::MovePoint(p.x, p.y, angle, length); }

}  // namespace

P3 CDrawParams::PointAlong3D(P3 a, P3 b, double d) {
  P3 out;
  vent::PointAlong3D(a.x, a.y, a.z, b.x, b.y, b.z, d, out.x, out.y, out.z);
  return out;
}

P3 CDrawParams::OffsetAlong3D(P3 a, P3 b, P3 p, double d) { return vent::OffsetAlong3D(a, b, p, d); }


double CDrawParams::Distance(Pt p, Pt q) { return dt::DistancePntPnt(p.x, p.y, q.x, q.y); }

double CDrawParams::Angle(Pt p, Pt q) {
  double a = dt::AngleOf(p.x, p.y, q.x, q.y);
  NormAngle(a);
  return a;
}

// Takes off one turn per pass: 725 becomes 365 and then 5, and -90 becomes 270. A result less than
// one degree short of a full turn snaps to 0, so 359.5 gives 0, while 0.5 stays.
void CDrawParams::NormAngle(double& angle) {
  do {
    if (angle < 0) angle += 360.0;
    if (angle >= 360.0) angle -= 360.0;
    if (std::fabs(std::fabs(angle) - 360.0) < 1.0) {
      angle = 0;
      break;
    }
  } while (std::fabs(angle) > 360.0);
}

// Folds a direction and its reverse onto one line angle: 270 gives 90. Exactly 180 stays 180.
void CDrawParams::NormAngle180(double& angle) {
  NormAngle(angle);
  if (angle > 180.0) angle -= 180.0;
}

// Both lines count as endless, so the crossing may lie outside A-B and C-D; out is meaningful just
// when the answer is true.
bool CDrawParams::IntersectLines(Pt a, Pt b, Pt c, Pt d, Pt& out) {
  return dt::IntersectLinLin(a.x, a.y, Angle(a, b), c.x, c.y, Angle(c, d), out);
}

bool CDrawParams::FootOnLine(Pt a, Pt b, Pt p, Pt& out) {
  const double angle = Angle(a, b);
  return dt::IntersectLinLin(a.x, a.y, angle, p.x, p.y, angle + 90.0, out);
}

std::int32_t CDrawParams::Line(Pt p, Pt q, int style) const {
  if (skipShort && Distance(p, q) < kDrawShortest) return 0;
  return dt::LineSeg(p.x, p.y, q.x, q.y, styleMode == -1 ? -1 : style);
}

// Takes a diameter and uses styleMode itself as the style, whereas CircleR takes a radius and the
// style it is given.
std::int32_t CDrawParams::Circle(Pt centre, double diameter) const {
  if (skipShort && diameter < kDrawShortest) return 0;
  return dt::Circle(centre.x, centre.y, diameter / 2.0, styleMode);
}

std::int32_t CDrawParams::CircleR(Pt centre, double radius, int style) const {
  if (skipShort && radius < kDrawShortest) return 0;
  return dt::Circle(centre.x, centre.y, radius, style);
}

void CDrawParams::RoundSection(Pt centre, double diameter) const {
  CircleR(centre, diameter / 2.0, 1);
  // The centre lines reach 5 percent of the diameter past the circle: for 100 they run 55 each
  // way.
  const double h = 0.55 * diameter;
  Line({centre.x - h, centre.y}, {centre.x + h, centre.y}, 3);
  Line({centre.x, centre.y - h}, {centre.x, centre.y + h}, 3);
}

void CDrawParams::Taper(Pt p, double length, double width1, double width2, double angle, bool fromStart,
                        bool startFace, bool endFace, bool rightSide, bool leftSide, int style) const {
  // Without fromStart, p is the middle of the axis, so the start lies half the length behind it.
  const Pt s = fromStart ? p : DrawMove(p, angle + 180.0, length / 2.0);
  const Pt e = DrawMove(s, angle, length);
  const Pt s1 = DrawMove(s, angle + 90.0, width1 / 2.0), e1 = DrawMove(e, angle + 90.0, width2 / 2.0);
  const Pt e2 = DrawMove(e, angle - 90.0, width2 / 2.0), s2 = DrawMove(s, angle - 90.0, width1 / 2.0);
  // Each face is drawn as two halves that meet on the axis, so a face is two objects, not one.
  if (startFace) {
    Line(s, s1, style);
    Line(s2, s, style);
  }
  if (leftSide) Line(s1, e1, style);
  if (endFace) {
    Line(e1, e, style);
    Line(e, e2, style);
  }
  if (rightSide) Line(e2, s2, style);
}

void CDrawParams::RectAt(Pt centre, double length, double width, double angle, int style) const {
  Taper(centre, length, width, width, angle, false, true, true, true, true, style);
}

void CDrawParams::RectBetween(Pt p, Pt q, double width, int style) const {
  Taper(p, Distance(p, q), width, width, Angle(p, q), true, true, true, true, true, style);
}

void CDrawParams::BendPlan(Pt p1, Pt p2, Pt corner, double width, double radius, bool sharp, int style) const {
  // Both angles point from an end towards the corner, so the two axis directions run against each
  // other.
  const double a1 = Angle(p1, corner), a2 = Angle(p2, corner);
  // The inside of the bend is the side of each axis line on which the other end lies.
  const auto inward = [](Pt from, double a, Pt other) {
    // The sign of the cross product tells the side. For P1 (0,0), corner (100,0) and P2 (100,100)
    // it is +100 at P1, so inward is 90; at P2 it is -100, so inward is 270 - 90 = 180.
    const double side = dt::CosD(a) * (other.y - from.y) - dt::SinD(a) * (other.x - from.x);
    return side >= 0 ? a + 90.0 : a - 90.0;
  };
  const double in1 = inward(p1, a1, p2), in2 = inward(p2, a2, p1);
  // The centre lies an inner radius plus half the width inside both axis lines, so that the outline
  // straddles the axis.
  const double axisRadius = radius + width / 2.0;
  const Pt m1 = DrawMove(p1, in1, axisRadius), m2 = DrawMove(p2, in2, axisRadius);
  Pt centre{};
  // With parallel axes there is no centre, and nothing of the bend is drawn.
  if (!dt::IntersectLinLin(m1.x, m1.y, a1, m2.x, m2.y, a2, centre)) return;
  Pt t1{}, t2{};
  // The feet of the centre on both axes show where the bend begins and ends. With width 40 and
  // radius 20 the example above has its centre at (60,40) and feet at (60,0) and (100,40).
  dt::IntersectLinLin(p1.x, p1.y, a1, centre.x, centre.y, a1 + 90.0, t1);
  dt::IntersectLinLin(p2.x, p2.y, a2, centre.x, centre.y, a2 + 90.0, t2);
  const double d1 = Angle(centre, t1), d2 = Angle(centre, t2);
  const Pt i1 = DrawMove(centre, d1, radius), i2 = DrawMove(centre, d2, radius);
  const Pt o1 = DrawMove(centre, d1, radius + width), o2 = DrawMove(centre, d2, radius + width);
  const Pt f1i = DrawMove(p1, in1, width / 2.0), f1o = DrawMove(p1, in1 + 180.0, width / 2.0);
  const Pt f2i = DrawMove(p2, in2, width / 2.0), f2o = DrawMove(p2, in2 + 180.0, width / 2.0);
  Line(f1i, f1o, style);
  Line(f1i, i1, style);
  Line(f1o, o1, style);
  Line(f2i, f2o, style);
  Line(f2i, i2, style);
  Line(f2o, o2, style);
  if (sharp) {
    Line(i1, i2, style);
    Line(o1, o2, style);
    return;
  }
  // The plain mean points the wrong way when the angles straddle zero: 270 and 0 give 135, and the
  // added half turn gives 315, which lies within the bend.
  const double mid = (d1 + d2) / 2.0 + (std::fabs(d1 - d2) > 180.0 ? 180.0 : 0.0);
  const Pt im = DrawMove(centre, mid, radius), om = DrawMove(centre, mid, radius + width);
  dt::ArcBy3Points(i1.x, i1.y, im.x, im.y, i2.x, i2.y, styleMode == -1 ? -1 : style);
  dt::ArcBy3Points(o1.x, o1.y, om.x, om.y, o2.x, o2.y, styleMode == -1 ? -1 : style);
}

}  // namespace vent
