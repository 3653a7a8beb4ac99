/*
 * Fits round duct bends of 90 and 45 degrees to catalogue sizes and draws them, the 45-degree
 * class replacing only the geometry, plan and drawing steps. DrawShape repairs the section,
 * calculates the ends and passes on to DrawBend, which picks a plan, side or inclined view from
 * axis and orientation. The methods share the record in data, where conn1.width is the diameter
 * and dimension2 the inner radius, and the current lineStyle. An insulated bend is enlarged,
 * drawn, restored and drawn again in the hidden style, so that order must hold.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "vediruvavor/elements/fitting_dialog_hooks.h"
#include "vediruvavor/base/frame.h"
#include "vediruvavor/base/scheme_drawing.h"
#include "vediruvavor/base/vent_host.h"
#include "vediruvavor/base/view_records.h"
#include "vediruvavor/elements/bends.h"
#include "vediruvavor/dbfiles/element_types.h"
#include "vediruvavor/elements/fitting_marks.h"
#include "vediruvavor/elements/sketch.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "hostapi/types.h"

namespace vent {
namespace {

constexpr int kRoundBendAxis = dt::kStyleAxis;
constexpr int kRoundBendHidden = dt::kStyleHidden;
constexpr int kRoundBendRedrawKind = 5;
constexpr double kRoundBendLevel = 0.5;
constexpr double kViewAngle = 45;

using RbPt = dt::MathPoint;
RbPt RbGo(RbPt p, double angle, double length) { return dt::MovePoint(p.x, p.y, angle, length); }
RbPt RbConn(const CElemConn& c) { return {c.x, c.y}; }
// A point of a round bend's plan: at `angle` and `radius` about the centre, mirrored for turn 1.
RbPt PlanPoint(double x0, double y0, double angle, double radius, int turn) {
  // The mirror is taken about y = 0 and includes the centre, so callers pass the centre for turn 0
  // in both cases. A centre given as (0, -200) makes turn 1 swing about (0, 200).
  RbPt p = dt::MovePoint(x0, y0, angle, radius);
  if (turn == 1) p.y = -p.y;
  return p;
}
RbPt RbMid(RbPt a, RbPt b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }
double RbDir(RbPt a, RbPt b) { return dt::AngleOf(a.x, a.y, b.x, b.y); }
double RbDist(RbPt a, RbPt b) { return dt::DistancePntPnt(a.x, a.y, b.x, b.y); }

}  // namespace

CTurn90Cir::CTurn90Cir() : CTurn90Cir(types::kRoundBend90, 90) {}

CTurn90Cir::CTurn90Cir(int bendType, std::int16_t angle) : CTurn(bendType, angle, 3) {}

// Repairs the record before CalcGeometry reads it: a width below 1 is taken from the height, and
// an anchor other than 1 or 2 becomes 1. A negative kind stops after the geometry, which gives the
// ends without drawing.
int CTurn90Cir::DrawShape(int kind) {
  if (data.conn1.width < 1) data.conn1.width = data.conn1.height;
  if (data.anchor < 1 || data.anchor > 2) data.anchor = 1;
  CalcGeometry();
  if (kind > -1) DrawBend(kind);
  return 2;
}

void CTurn90Cir::CalcGeometry() {
  TakeAngleAndSection(90);
  CalcGeometry90(data.conn1.width, data.conn1.width);
}

// The first row within sizeTolerance of the diameter wins, so row order matters when sizes lie
// close together. Returns 1 for a match and 0 otherwise; an unreadable list returns before the
// default radii below are filled in, a list without a match does not.
int CTurn90Cir::FitCatalogRow(int) {
  std::string file;
  std::vector<RoundBendRow> rows;
  if (!ListFile(file) || !ReadRoundBendRows(file, rows)) return 0;
  int taken = 0;
  for (const RoundBendRow& r : rows) {
    if (std::fabs(data.conn1.width - r.s) < sizeTolerance) {
      SetCatalogRow(r.mk, static_cast<float>(r.t2), static_cast<float>(r.m), static_cast<float>(r.p));
      // The row gives the radius to the centreline while dimension2 holds the one to the inner
      // wall: dR 250 with s 200 leaves 150.
      data.dimension2 = r.dR - r.s / 2;
      data.conn1.width = r.s;
      taken = 1;
      break;
    }
  }
  // A radius below 0.1 counts as empty and becomes half the diameter, so a bend of 200 gets an
  // inner radius of 100 and a centreline radius of 200.
  if (data.dimension2 < 0.1) data.dimension2 = data.conn1.width / 2;
  if (data.dimension3 < 0.1) data.dimension3 = data.conn1.width / 2;
  return taken;
}

void CTurn90Cir::AreaAndMass(CElemData& p) const {
  const double k = p.variant == 45 || p.variant == 225 ? 0.25 : 0.5;
  const double d = p.conn1.width, rc = d / 2 + p.dimension2;
  // 39.47860224 is (2 x 3.1416) squared: the torus surface over the bend's share of a turn.
  SheetAreaAndMass(p, rc * 39.47860224 * 0.5 * d * k);
  p.coefficient = 0.1f;
}

// A variant other than 90 can join only where axisCode is 0, while 90 puts no condition on
// axisCode. In both cases c.b has to stay under kRoundBelow.
bool CTurn90Cir::ConnectionAccepted(const ParamTest& c) const {
  if (data.variant != 90 && c.axisCode != 0) return false;
  return c.b < kRoundBelow;
}

bool CTurn90Cir::ShowDialog(int mode) {
  // The dialog takes the bend's angle from the variant word, which a type's empty defaults clear.
  data.variant = static_cast<std::int16_t>(type == types::kRoundBend45 ? 45 : 90);
  return RunDialog(FittingDialogs().turnCir, mode, data);
}

void CTurn90Cir::DrawBend(int kind) {
  const std::int16_t kept = lineStyle;
  const bool insulated = ApplyInsulation(+1);
  if (data.axis != 0) {
    DrawInclined(true);
    if (insulated) {
      ApplyInsulation(-1);
      lineStyle = kRoundBendHidden;
      DrawInclined(false);
    }
    lineStyle = kept;
    return;
  }
  // The pass reads data when it is called, not when it is defined, so the second call picks up the
  // sizes that ApplyInsulation(-1) has restored.
  const auto pass = [&](bool first) {
    const CElemData& d = data;
    const double D = d.conn1.width, r = d.dimension2, rc = D / 2 + r;
    if (d.orientation == 0) {
      // The centre lies rc below the origin, which puts the bend's start on the origin. With D 200
      // and r 100, rc is 200 and the walls at 90 degrees come out at y = -100 and y = 100.
      DrawPlanSegments(0, -rc, D, r, d.direction, first);
      return;
    }
    const double hd = D / 2, x1 = d.conn1.x, x2 = d.conn2.x;
    if (first) Line(x1, hd, x1, -hd);
    Line(x1, hd, x2, hd);
    Line(x1, -hd, x2, -hd);
    dt::ArcByAngle(x2, 0, hd, 270, 90, 1, lineStyle);
    // The inner pass and the redraw kind end here with the bare outline; axes and seams belong to
    // the first full pass.
    if (!first || kind == kRoundBendRedrawKind) return;
    Line(x1, 0, x2 + hd + 0.05 * rc, 0, kRoundBendAxis);
    Line(x2, (D + 0.05 * rc) / 2, x2, -(D + 0.05 * rc) / 2, kRoundBendAxis);
    // For direction 0 the far half of the circle is closed and the seams bow towards smaller x.
    // Otherwise the circle stays open, and the seams are placed by fractions of the length with
    // their middles further from x1 than their ends.
    if (d.direction == 0) {
      dt::ArcByAngle(x2, 0, hd, 270, 90, -1, lineStyle);
      dt::ArcBy3Points(x2 - 0.5 * hd, hd, x2 - 1.26 * hd, 0, x2 - 0.5 * hd, -hd, lineStyle);
      dt::ArcBy3Points(x2 - 1.2 * hd, hd, x2 - 1.61 * hd, 0, x2 - 1.2 * hd, -hd, lineStyle);
    } else {
      const double l = Length12();
      dt::ArcBy3Points(x1 + 0.41 * l, hd, x1 + 0.65 * l, 0, x1 + 0.41 * l, -hd, lineStyle);
      dt::ArcBy3Points(x1 + 0.76 * l, hd, x1 + 1.16 * l, 0, x1 + 0.76 * l, -hd, lineStyle);
    }
  };
  pass(true);
  // The real sizes come back even where the redraw draws no second pass.
  if (insulated) {
    ApplyInsulation(-1);
    if (kind != kRoundBendRedrawKind) {
      lineStyle = kRoundBendHidden;
      pass(false);
    }
  }
  lineStyle = kept;
}

// Draws the inner and outer walls as straight pieces between the given angles and returns the
// centreline radius at the seams, which callers need for the axis. The list must hold at least two
// angles, because last is its size minus one.
double CTurn90Cir::DrawSegmentWalls(double x0, double y0, double D, double r, int t, std::span<const double> angles,
                                     double tilt, bool marks) {
  const double ro = r + D;
  // Ends sit on the true radii, seams on radii lengthened by 1 / cos(tilt). An end piece spanning
  // the tilt angle therefore leaves its end face at a right angle: r 100 with tilt 22.5 puts the
  // seam at 108.2.
  const double ri = r / dt::CosD(tilt), roo = ro / dt::CosD(tilt);
  const std::size_t last = angles.size() - 1;
  const auto at = [&](std::size_t i, double end, double seam) {
    return PlanPoint(x0, y0, angles[i], i == 0 || i == last ? end : seam, t);
  };
  for (std::size_t i = 0; i < last; ++i) {
    const RbPt a = at(i, r, ri), b = at(i + 1, r, ri);
    const RbPt c = at(i, ro, roo), e = at(i + 1, ro, roo);
    Line(a.x, a.y, b.x, b.y);
    Line(c.x, c.y, e.x, e.y);
  }
  if (marks) {
    for (std::size_t i = 0; i <= last; ++i) {
      const RbPt a = at(i, r, ri), b = at(i, ro, roo);
      Line(a.x, a.y, b.x, b.y);
    }
  }
  return (ri + roo) / 2;
}

// The axis is a chain of straight pieces like the walls, so it uses rc at the two ends and the
// longer seam radius rm between them; using rc throughout would pull it off the middle of the
// seams.
void CTurn90Cir::DrawPlanSegments(double x0, double y0, double D, double r, int t, bool marks) {
  static constexpr double kAngles[5] = {0, 22.5, 45, 67.5, 90};
  const double rm = DrawSegmentWalls(x0, y0, D, r, t, kAngles, 22.5, marks);
  if (!marks) return;
  const double rc = r + D / 2;
  for (int i = 0; i < 4; ++i) {
    const RbPt a = PlanPoint(x0, y0, kAngles[i], i == 0 ? rc : rm, t);
    const RbPt b = PlanPoint(x0, y0, kAngles[i + 1], i + 1 == 4 ? rc : rm, t);
    Line(a.x, a.y, b.x, b.y, kRoundBendAxis);
  }
}

// Handles three cases by comparing the levels of both ends with the corner's, where a difference
// under kRoundBendLevel counts as equal: both ends on the same side of the corner, one above and
// one below, or at least one end level with it. Only the caller's lineStyle is used for walls;
// axes have their own style and appear when marks is set.
void CTurn90Cir::DrawInclined(bool marks) {
  const CElemData& d = data;
  const double D = d.conn1.width, r = d.dimension2;
  const double z1 = d.conn1.z, z2 = d.conn2.z, z3 = d.conn3.z;
  const double s1 = (1 - dt::SinD(45)) * D, s2 = dt::SinD(45) * D / 2;
  const bool near1 = std::fabs(z1 - z3) < kRoundBendLevel, near2 = std::fabs(z2 - z3) < kRoundBendLevel;
  const auto arc = [](RbPt a, RbPt b, RbPt c, int style) { dt::ArcBy3Points(a.x, a.y, b.x, b.y, c.x, c.y, style); };
  const auto line = [this](RbPt a, RbPt b, int style = -1) { Line(a.x, a.y, b.x, b.y, style); };
  const RbPt c1 = RbConn(d.conn1), c2 = RbConn(d.conn2), corner = RbConn(d.conn3);
  if (!near1 && !near2 && ((z1 > z3 && z2 > z3) || (z1 < z3 && z2 < z3))) {
    const double u = RbDir(c1, corner), l = RbDist(c1, c2);
    const RbPt q1 = RbGo(c1, u + 90, D / 2), q2 = RbGo(c1, u - 90, D / 2);
    const RbPt q3 = RbGo(c2, u + 90, D / 2), q4 = RbGo(c2, u - 90, D / 2);
    const RbPt m = RbGo(c1, u, l / 2);
    const RbPt mMinus = RbGo(m, u - 90, D / 2), mPlus = RbGo(m, u + 90, D / 2);
    RbPt ma = RbGo(m, u, l / 4), mb = RbGo(m, u + 180, l / 4);
    const RbPt maMinus = RbGo(ma, u - 90, D / 2), maPlus = RbGo(ma, u + 90, D / 2);
    const RbPt mbMinus = RbGo(mb, u - 90, D / 2), mbPlus = RbGo(mb, u + 90, D / 2);
    const double c = z3 > z1 ? 180 : 0;
    // The wall points of both seams are already fixed, so moving ma and mb shifts only the middle
    // of each arc. With the corner above the ends c is 180 and the seams bow towards the ends;
    // with the corner below they bow towards each other.
    mb = RbGo(mb, u + c, 0.8 * s1);
    ma = RbGo(ma, u + 180 + c, 0.8 * s1);
    line(q4, q2);
    line(q1, q3);
    line(mPlus, mMinus);
    arc(maMinus, ma, maPlus, lineStyle);
    arc(mbMinus, mb, mbPlus, lineStyle);
    if (marks) line(RbGo(c1, u + c, s2), RbGo(c2, u + 180 + c, s2), kRoundBendAxis);
    return;
  }
  if (!near1 && !near2) {
    // One end is above the corner and one below here, and the view is built from the upper one.
    const RbPt p = z1 > z3 ? c1 : c2;
    const double u = RbDir(p, corner);
    const RbPt q1 = RbGo(p, u - 90, D / 2), q2 = RbGo(p, u + 90, D / 2);
    const RbPt x{d.axisX, d.axisY};
    // Distances from the bend's centre to the centreline, the outer wall and the end of the axis:
    // with D 200 and r 100 they are 200, 300 and 310.
    const RbPt a1 = RbGo(x, u, D / 2 + r), a2 = RbGo(x, u, r + D), a3 = RbGo(x, u, 1.05 * D + r);
    const RbPt b1 = RbGo(a1, u - 90, D / 2), b2 = RbGo(a1, u + 90, D / 2);
    const RbPt cc1 = RbGo(b1, u + 180, 0.09 * D), cc2 = RbGo(b2, u + 180, 0.09 * D);
    const RbPt g = RbGo(a1, u, 0.4 * D);
    line(b2, q2);
    line(q1, b1);
    arc(b1, a2, b2, lineStyle);
    arc(cc1, g, cc2, lineStyle);
    if (marks) {
      line(p, a3, kRoundBendAxis);
      dt::Circle(x.x, x.y, 0.1, kRoundBendAxis);
    }
    return;
  }
  // From here f is the end level with the corner and e the other one. If both are level, conn1 is
  // taken as f.
  const CElemConn& fc = near1 ? d.conn1 : d.conn2;
  const CElemConn& ec = near1 ? d.conn2 : d.conn1;
  const RbPt f = RbConn(fc), e = RbConn(ec);
  const double zE = ec.z;
  const double o = RbDir(e, corner), dd = RbDir(f, corner);
  // eps is the slope of the leg from the corner up or down to e, and h is how far seams bulge in
  // the view. For D 200 a slope of 45 degrees gives h = 100 - 70.7 = 29.3, and a vertical leg
  // gives 0.
  const double eps = dt::AngleOf(0, z3, RbDist(corner, e), zE);
  const double h = D / 2 - std::fabs(dt::SinD(eps)) * D / 2;
  const double k = z3 > zE ? 1 : 0;
  const double t22 = dt::TanD(22.5);
  const RbPt f1 = RbGo(f, o, D / 2), f2 = RbGo(f, o + 180, D / 2);
  // Length of an end piece along each wall, the tangent of 22.5 degrees times the wall's radius.
  // With r 100 and D 200 this is 124.3 outside and 41.4 inside; at the sloping end the same
  // lengths are shortened by cos(eps).
  const RbPt sa = RbGo(f1, dd, t22 * (r + D)), sb = RbGo(f2, dd, t22 * r);
  const RbPt e1 = RbGo(e, dd + 180, D / 2), e2 = RbGo(e, dd, D / 2);
  const RbPt e3 = RbGo(e, o + 180, dt::SinD(eps) * D / 2), e4 = RbGo(e, o, dt::SinD(eps) * D / 2);
  const RbPt t2 = RbGo(e1, o, dt::CosD(eps) * t22 * r), t1 = RbGo(e2, o, dt::CosD(eps) * t22 * (r + D));
  // The outer point of the middle seam starts near halfway between sa and t1 and is then pushed
  // out by h, away from f. m2 follows at the distance between sa and sb, so this seam is as long
  // as the first.
  RbPt m1 = RbGo(t1, RbDir(sa, t1) + 180, (RbDist(sa, t1) - h) / 2);
  const RbPt foot = dt::PerpendicularFoot(f.x, f.y, sa.x, sa.y, RbDir(sa, t1));
  m1 = RbGo(m1, RbDir(f, foot), h);
  const RbPt m2 = RbGo(m1, RbDir(m1, RbMid(t2, sb)), RbDist(sa, sb));
  const RbPt k0 = RbMid(sa, sb);
  const RbPt m12 = RbMid(m1, m2);
  RbPt k1 = RbGo(m12, RbDir(m12, k0) + 180 * k, h);
  // When h is 0, k1 falls midway between m1 and m2, and three points in line define no arc; the
  // small shift moves it off that midpoint. k2 gets the same shift.
  k1.x += 0.1, k1.y += 0.1;
  const RbPt t12 = RbMid(t1, t2);
  RbPt k2 = RbGo(t12, RbDir(t12, k1) + 180 * k, 1.1 * h);
  k2.x += 0.1, k2.y += 0.1;
  // Runs along the inner wall to the level end, across it and back along the outer wall. The side
  // from e2 to e1 stays open because the half ellipse closes it.
  const RbPt outline[10] = {e1, t2, m2, sb, f2, f1, sa, m1, t1, e2};
  for (int i = 0; i < 9; ++i) line(outline[i], outline[i + 1]);
  line(sa, sb);
  arc(m1, k1, m2, lineStyle);
  arc(t1, k2, t2, lineStyle);
  if (marks) line(f, k0, kRoundBendAxis);
  const double s = d.orientation == 0 ? -1 : 1;
  DrawHalfEllipse(e.x, e.y, 90 * s, kViewAngle, D, lineStyle);
  // In a section view with e above the corner the second half completes the ellipse, and the axis
  // runs on to its centre. Otherwise the axis stops at e4 on the edge.
  if (ActiveViewIsSection() && zE > z3) {
    DrawHalfEllipse(e.x, e.y, -90 * s, kViewAngle, D, lineStyle);
    if (marks) {
      line(e4, e3, kRoundBendAxis);
      line(e2, e1, kRoundBendAxis);
      arc(k0, k1, e, kRoundBendAxis);
    }
  } else if (marks) {
    arc(k0, k1, e4, kRoundBendAxis);
  }
}

// Overwrites data with the record, scaled so that the diameter equals sketchSize, and returns the
// drawn group. A record without a usable diameter returns 0 before a group is opened.
std::int32_t CTurn90Cir::DrawSketch(const CElemData& p) {
  CElemData& d = data;
  d = p;
  d.anchor = 1;
  d.axis = 0;
  if (d.conn1.width < 1) d.conn1.width = d.conn1.height;
  if (d.conn1.width < 0.1) return 0;
  const double k = static_cast<float>(sketchSize / d.conn1.width);
  const double D = sketchSize;
  d.conn1.width = d.conn2.width = D;
  d.conn1.height = d.conn2.height = 0;
  double r = k * d.dimension2;
  const double t = 2.8 * D + r;
  const double dg = dt::DistancePntPnt(0, 0, t, t);
  // Keeps the inner radius visible in the picture. With D 40 and r 20, t is 132 and dg 186.7, so
  // the floor is 11.2 and r stays 20; a scaled radius of 2 would be raised.
  r = std::max(r, 0.06 * dg);
  d.dimension2 = r;
  const double rc = D / 2 + r;
  const std::int32_t group = dt::NewGroup(1);
  DrawShape(1);
  const double x1 = d.conn1.x, y1 = d.conn1.y, x2 = d.conn2.x, y2 = d.conn2.y;
  Line(x1, y1, x1 - 0.08 * D, y1, kRoundBendAxis);
  const double s = d.direction == 0 ? 1 : -1;
  // s is 1 when the centre lies below the start. The radius dimension points to the middle of the
  // bend: a variant of 90 gives 45 degrees, or -45 for the other direction.
  if (d.orientation == 0) {
    const double g = d.variant;
    Line(x2, y2, x2 + 0.08 * D * dt::CosD(g), y2 - s * 0.08 * D * dt::SinD(g), kRoundBendAxis);
    const RbPt centre{x1, y1 - s * rc};
    DrawRadialDim(centre.x, centre.y, (90 - g / 2) * s, rc);
    dt::Point(centre.x, centre.y, dt::kStyleMain);
  } else {
    double o = 0, h = 0;
    DimensionSizes(dg / 2, o, h);
    const auto f = [](double v) { return static_cast<float>(v); };
    if (!(type == types::kRoundBend45 && d.orientation == 1))
      DrawDimension(false, "R", f(x1), f(y1 - D / 2), f(x2), f(y2 - D / 2), -o, h, false);
    if (d.direction == 0) DrawRoundConnectionMarker(x2, y2, D, 180);
  }
  DrawSectionDim(*this, 1, dg / 2, true, -1, "D", true);
  const RbPt marks[4] = {{-1.2 * D, 0}, {1.5 * D + r, 0}, {0, -t / 2}, {0, t / 2}};
  MarkPoints4(marks);
  DrawConnNumber(*this, 1, 1, dg / 2);
  DrawConnNumber(*this, 2, 1, dg / 2);
  dt::EndGroup();
  return group;
}

// --- the 45-degree round bend ---

CTurn45Cir::CTurn45Cir() : CTurn90Cir(types::kRoundBend45, 45) {}

void CTurn45Cir::CalcGeometry() {
  TakeAngleAndSection(45);
  CalcGeometry45(data.conn1.width, data.conn1.width);
}

void CTurn45Cir::DrawPlanSegments(double x0, double y0, double D, double r, int t, bool marks) {
  // Two end pieces of 11.25 degrees and a middle one of 22.5 make up the 45 degrees. The list ends
  // at 90 so that the start again falls on the origin.
  static constexpr double kAngles[4] = {45, 56.25, 78.75, 90};
  const double rm = DrawSegmentWalls(x0, y0, D, r, t, kAngles, 11.25, marks);
  if (!marks) return;
  const double rc = r + D / 2;
  const auto at = [&](double angle, double radius) { return PlanPoint(x0, y0, angle, radius, t); };
  const RbPt a45 = at(45, rc), a56 = at(56.25, rm), a90 = at(90, rc), a78 = at(78.75, rm);
  Line(a45.x, a45.y, a56.x, a56.y, kRoundBendAxis);
  Line(a90.x, a90.y, a78.x, a78.y, kRoundBendAxis);
  if (t == 0) {
    dt::ArcByAngle(x0, y0, rm, 56.25, 78.75, 1, kRoundBendAxis);
  } else {
    // The arc call does not pass through PlanPoint, so the mirror is applied by hand: the centre's
    // y changes sign and 56.25 to 78.75 becomes 281.25 to 303.75, that is 360 minus each angle
    // with the order swapped.
    dt::ArcByAngle(x0, -y0, rm, 281.25, 303.75, 1, kRoundBendAxis);
  }
}

// k1 places the seam's ends on the walls and k2 its middle, both as shares of l from conn1. With l
// 100, 0.28 and 0.15 give ends at 28 and a middle at 15, so the seam bows back; a k2 above k1 bows
// it forward.
void CTurn45Cir::DrawSeam(double e, double l, double k1, double k2) {
  const double D = data.conn1.width;
  const RbPt c1 = RbConn(data.conn1);
  const RbPt p1 = RbGo(c1, e, l * k1), p2 = RbGo(c1, e, l * k2);
  const RbPt q1 = RbGo(p1, e - 90, D / 2), q2 = RbGo(p1, e + 90, D / 2);
  dt::ArcBy3Points(q1.x, q1.y, p2.x, p2.y, q2.x, q2.y, dt::kStyleMain);
}

// The redraw kind leaves before insulation or lineStyle is touched, so nothing has to be restored
// on that path.
void CTurn45Cir::DrawBend(int kind) {
  if (kind == kRoundBendRedrawKind) return;
  const std::int16_t kept = lineStyle;
  const bool insulated = ApplyInsulation(+1);
  const auto pass = [&](bool marks) {
    const CElemData& d = data;
    const double D = d.conn1.width, r = d.dimension2, rc = D / 2 + r, hd = D / 2;
    const double x1 = d.conn1.x, y1 = d.conn1.y, x2 = d.conn2.x, y2 = d.conn2.y;
    if (d.axis == 1) {
      if (d.direction == 0) {
        dt::Circle(x1, y1, hd, lineStyle);
        if (marks) {
          Line(-1.05 * hd, 0, 1.05 * hd, 0, kRoundBendAxis);
          Line(0, -1.05 * hd, 0, 1.05 * hd, kRoundBendAxis);
        }
      } else {
        DrawHalfEllipseMain(x1, y1, 0, kViewAngle, -D);
      }
      Line(x1, y1 + hd, x2, y2 + hd);
      Line(x1, y1 - hd, x2, y2 - hd);
      DrawHalfEllipse(x2, y2, 0, kViewAngle, d.direction == 0 ? D : -D, lineStyle);
    } else if (d.orientation == 0) {
      DrawPlanSegments(0, -rc, D, r, d.direction, marks);
    } else {
      if (marks) Line(x1, y1 + hd, x1, y1 - hd);
      Line(x1, y1 + hd, x2, y2 + hd);
      Line(x1, y1 - hd, x2, y2 - hd);
      const double s = d.direction == 0 ? -1 : 1;
      DrawHalfEllipse(x2, y2, 0, kViewAngle, s * D, lineStyle);
      const double e = Angle12(), l = Length12();
      if (d.direction == 0) {
        DrawHalfEllipse(x2, y2, 0, kViewAngle, -s * D, lineStyle);
        if (marks) DrawSeam(e, l, 0.28, 0.15), DrawSeam(e, l, 0.78, 0.4);
      } else if (marks) {
        DrawSeam(e, l, 0.28, 0.43), DrawSeam(e, l, 0.8, 1.2);
      }
      if (marks) Line(x1, y1, x2 + s * hd * dt::CosD(45), y2, kRoundBendAxis);
    }
  };
  pass(true);
  if (insulated) {
    ApplyInsulation(-1);
    lineStyle = kRoundBendHidden;
    pass(false);
  }
  lineStyle = kept;
}

}  // namespace vent
