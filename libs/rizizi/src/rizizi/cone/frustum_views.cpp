/*
 * Draws the main view and the flat pattern of a conical branch pipe from structures that
 * CFrustumDraft::DrawView fills. Geometry is in model units, with the base centre at the origin of
 * the main view and the arcs' centre at that of the development. Sheet distances are divided by
 * the scale s when they place geometry, while dimension offsets are given in sheet units, so model
 * lengths in them are multiplied by s. The development also returns the contour's area, from which
 * the caller works out the mass.
 */
#include "rizizi/cone/frustum_views.h"

#include <algorithm>
#include <cmath>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/base/dimension_helpers.h"
#include "hostapi/centre_marks.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "ui/application.h"

namespace rizizi {
namespace {

// A segment; none for one of no length (the apex of a full cone drawn without its wall).
void Seg(double x1, double y1, double x2, double y2, int style) {
  if (std::hypot(x2 - x1, y2 - y1) < 1e-9) return;
  dt::LineSeg(x1, y1, x2, y2, style);
}

DimOptions Measured(bool diameter) {
  DimOptions o;
  o.measured = true;
  o.suffix = true;
  o.diameterSign = diameter;
  return o;
}

void DrawSectorPlan(const FrustumMainView& v, double sx) {
  const double s = v.scale > 0 ? v.scale : 1;
  const double R1 = v.R1, r1 = v.r1, C = v.C;
  // The plan's centre lies a base radius and 20 sheet units below the base line, which keeps a
  // full turn clear of it.
  const double yp = -R1 - 20 / s;
  const double from = -180, to = C - 180;
  const dt::reference outerArc = dt::ArcByAngle(0, yp, R1, from, to, 1, dt::kStyleMain);
  if (v.apex) {
    if (v.wall) {
      dt::ArcByAngle(0, yp, r1, from, to, 1, dt::kStyleMain);
      dt::ArcByAngle(0, yp, R1 - sx, from, to, 1, dt::kStyleHidden);
    }
  } else {
    dt::ArcByAngle(0, yp, r1, from, to, 1, dt::kStyleMain);
    if (v.wall) {
      dt::ArcByAngle(0, yp, R1 - sx, from, to, 1, dt::kStyleHidden);
      dt::ArcByAngle(0, yp, r1 - sx, from, to, 1, dt::kStyleMain);
    }
  }
  // For a walled full cone r1 equals sx, so the inner radius is 0 and the sector's straight edges
  // meet at the centre.
  const double inner = v.wall ? r1 - sx : r1;
  Seg(-R1, yp, -inner, yp, dt::kStyleMain);
  // The second edge lies at C - 180 degrees. With C = 90 the cosine is 0 and the sine 1, so it
  // points straight down from the centre.
  const double c = dt::CosD(180 - C), sn = dt::SinD(180 - C);
  Seg(R1 * c, yp - R1 * sn, inner * c, yp - inner * sn, dt::kStyleMain);
  if (outerArc) MarkCentre(outerArc);
  DimOptions host;
  DrawAngularDim({0, yp}, (R1 + r1) / 2 * s, {-r1, yp}, {r1 * c, yp - r1 * sn}, 1, 180, 180 + C, s, host);
  DrawDiameterDim({0, yp}, R1, 190, s, host);
  DimOptions top;
  top.hostValue = false;
  top.measured = true;
  top.diameterSign = true;
  top.suffix = true;
  DrawDiameterDim({0, yp}, r1, 200, s, top);
}

// Chain dimensions along one arc of the pattern (radius rho, half chord X, chord depth e).
void DimArcChain(const ArcSteps& steps, double t, double rho, double X, double e, bool below, double s) {
  if (steps.count <= 0) return;
  const ArcChain chain = ChainAlongArc(steps.count, t, rho, X);
  DimOptions host;
  for (std::size_t j = 0; j < chain.x.size(); ++j) {
    const double x = chain.x[j];
    const dt::MathPoint onArc{x, -std::sqrt(rho * rho - x * x)};
    // The first station alone gets a horizontal dimension, which shows the step; the vertical ones
    // below give the arc's height at each station.
    if (j == 0) DrawLinearDim(0, {0, -rho}, onArc, 0, -10, 0, s, host);
    // Since e is the arc's depth, -rho + e is the level of the chord's ends: heights are taken
    // from there, or from the arc's lowest point when below is set.
    DrawLinearDim(1, {x, below ? -rho : -rho + e}, onArc, 0, 0, 0, s, host);
  }
  // The total is left out when the chain stopped early at the radius, as it would then name more
  // steps than were drawn.
  if (chain.total && static_cast<int>(chain.x.size()) == steps.count && !chain.x.empty()) {
    const double x = chain.x.back();
    DimOptions total;
    total.measured = true;
    total.prefix = true;
    total.count = steps.count;
    total.step = t;
    DrawLinearDim(0, {0, -rho}, {x, -std::sqrt(rho * rho - x * x)}, 0, -20, 0, s, total);
  }
}

}  // namespace

double AngleArcRadius(double rd, double Rd, double s) {
  // 30 inside the inner arc where it leaves room; a small inner arc (the full cone's apex) gets its arc
  // across the pattern, beyond the inner arc and short of the outer one.
  constexpr double kMinRadius = 15;
  const double inside = rd * s - 30;
  if (inside >= kMinRadius) return inside;
  // With s = 1, rd = 100 returns 70 above. For rd = 0 and Rd = 100 the result is min(30, 50) = 30;
  // with Rd = 40 it is 20, and with Rd = 20 the floor of 15 applies.
  return std::max(kMinRadius, std::min(rd * s + 30, (rd + Rd) / 2 * s));
}

void DrawFrustumMainView(const FrustumMainView& v) {
  const double ca = dt::CosD(v.alpha);
  if (std::fabs(ca) < 0.0001) return;
  const double s = v.scale > 0 ? v.scale : 1;
  const double R1 = v.R1, r1 = v.r1, H = v.H, S = v.S;
  // The wall is offset square to the generatrix: inner points lie sx towards the axis and sy
  // lower. For S = 10 and alpha = 30 that is about 8.66 and 5.
  const double sx = S * ca, sy = S * dt::SinD(v.alpha);
  // A sector under 180 degrees does not reach the right-hand outline, so the right side is
  // shortened to its edge's projection: C = 120 gives cos(60) = 0.5. From 180 up the outline is
  // whole, and beyond 180 the second edge lies behind it, hence the hidden lines below.
  const double p = v.sector && v.C < 180 ? dt::CosD(180 - v.C) : 1;
  const int hidden = dt::kStyleHidden, main = dt::kStyleMain;

  if (v.sector && v.C > 180) {
    const double g = dt::CosD(180 - v.C);
    Seg(R1 * g, 0, r1 * g, H, hidden);
    if (v.wall) {
      Seg((R1 - S) * g, -sy, (r1 - S) * g, H - sy, hidden);
      Seg(R1 * g, 0, (R1 - S) * g, -sy, hidden);
      Seg(r1 * g, H, (r1 - S) * g, H - sy, hidden);
    }
  }
  Seg(-R1, 0, R1 * p, 0, v.section ? hidden : main);
  Seg(-r1, H, r1 * p, H, main);
  Seg(R1 * p, 0, r1 * p, H, main);
  Seg(-R1, 0, -r1, H, main);
  if (v.wall) {
    // The section swaps the line styles: the inner contour becomes visible and the outer base
    // line, drawn above, becomes hidden.
    const int u = v.section ? main : hidden;
    Seg(-(R1 - sx), -sy, -(r1 - sx), H - sy, u);
    Seg((R1 - sx) * p, -sy, (r1 - sx) * p, H - sy, u);
    Seg(-r1, H, -(r1 - sx), H - sy, u);
    Seg(r1 * p, H, (r1 - sx) * p, H - sy, u);
    Seg(-R1, 0, -(R1 - sx), -sy, main);
    Seg(R1 * p, 0, (R1 - sx) * p, -sy, main);
    // For a walled full cone r1 equals sx, so this line has no length and Seg drops it.
    Seg(-(r1 - sx), H - sy, (r1 - sx) * p, H - sy, u);
    Seg(-(R1 - sx), -sy, (R1 - sx) * p, -sy, main);
  }
  dt::LineSeg(0, H + 2 / s, 0, v.wall ? -(sy + 2 / s) : -2 / s, dt::kStyleAxis);

  DrawLinearDim(1, {R1 * p, 0}, {r1 * p, H}, 10, 0, 1, s, Measured(false));
  if (v.wall) {
    // The wall's lower edge hangs sy below the base, so its scaled depth is added to keep the
    // dimension clear of it.
    if (!v.sector) DrawLinearDim(0, {-R1, 0}, {R1 * p, 0}, 0, -10 - sy * s, 1, s, Measured(true));
    DrawLinearDim(1, {(R1 - sx) * p, -sy}, {r1 * p, H}, sx * s + 20, 0, 1, s, Measured(false));
  } else if (!v.sector) {
    DrawLinearDim(0, {-R1, 0}, {R1 * p, 0}, 0, -10, 1, s, Measured(true));
  }
  if (!v.sector) DrawLinearDim(0, {-r1, H}, {r1 * p, H}, 0, 10, 1, s, Measured(true));

  if (v.wall && v.section) {
    // On a whole cone the wall at height H - sy runs from r1 - sx out past r1, so the point falls
    // inside the section.
    HatchAtPoint(r1, H - sy);
    HatchAtPoint(-r1, H - sy);
  }
  if (v.sector) DrawSectorPlan(v, sx);
}

double DrawFrustumDevelopment(const FrustumDevelopmentView& v, bool measure) {
  const double s = v.scale > 0 ? v.scale : 1;
  const double Rd = v.pattern.R, rd = v.pattern.r, theta = v.pattern.theta;
  // The pattern is symmetric about the downward direction, 270 degrees. For theta = 108 the arcs
  // run from 162 to 378, wrapped to 18.
  const double a1 = 270 - theta;
  double a2 = 270 + theta;
  if (a2 > 360) a2 -= 360;
  const double sinT = dt::SinD(theta), cosT = dt::CosD(theta);
  const double Xo = Rd * sinT, Yo = Rd * cosT, Xi = rd * sinT, Yi = rd * cosT;

  // The group takes just the two arcs and the two edges that close the contour. It must end before
  // the axis and dimensions are drawn, or they would join the shape whose area is measured.
  const dt::reference group = dt::NewGroup(0);
  dt::ArcByAngle(0, 0, Rd, a1, a2, 1, dt::kStyleMain);
  dt::ArcByAngle(0, 0, rd, a1, a2, 1, dt::kStyleMain);
  dt::LineSeg(Rd * dt::CosD(a1), Rd * dt::SinD(a1), rd * dt::CosD(a1), rd * dt::SinD(a1), dt::kStyleMain);
  dt::LineSeg(Rd * dt::CosD(a2), Rd * dt::SinD(a2), rd * dt::CosD(a2), rd * dt::SinD(a2), dt::kStyleMain);
  dt::EndGroup();
  double area = 0;
  if (measure && group) {
    ui::Screen().SetCursor(ui::crHourGlass);
    area = dt::GroupArea(group);
    ui::Screen().SetCursor(ui::crDefault);
  }
  if (group) dt::ClearGroup(group);

  dt::LineSeg(0, 2 / s - rd, 0, -2 / s - Rd, dt::kStyleAxis);

  DimOptions host;
  // The offset first drops from the chord to the outer arc's lowest point, then 10 further, or 30
  // when the chain dimensions at 10 and 20 need the room.
  DrawLinearDim(0, {-Xo, -Yo}, {Xo, -Yo}, 0, -(Rd - Yo) * s - (v.curveDims ? 30 : 10), 0, s, host);
  DrawLinearDim(0, {-Xi, -Yi}, {Xi, -Yi}, 0, -(rd - Yi) * s + 40, 0, s, host);
  DimOptions composed;
  composed.hostValue = false;
  composed.suffix = true;
  DrawAngularDim({0, 0}, AngleArcRadius(rd, Rd, s), {-Xi, -Yi}, {Xi, -Yi}, 1, a1, 270 + theta, s, composed);
  DrawRadialDim({0, 0}, Rd, 270 - theta / 3, s, composed);
  DrawRadialDim({0, 0}, rd, 270 - 2 * theta / 3, s, composed);
  DimOptions measured;
  measured.measured = true;
  DrawLinearDim(1, {0, -Rd}, {Xi, -Yi}, Xo * s + 30, 0, 0, s, measured);
  const double side = v.below ? 1 : -1;
  DrawLinearDim(1, {0, -Rd}, {side * Xo, -Yo}, Xo * s + 15, 0, 0, s, host);
  DrawLinearDim(1, {0, -rd}, {side * Xi, -Yi}, Xo * s + 15, 0, 0, s, host);

  if (v.curveDims) {
    // CConic::Chains turns the inner chain off, so a full cone gets the outer one alone.
    if (v.innerChain) DimArcChain(v.inner, v.inner.step, rd, Xi, (1 - cosT) * rd, v.below, s);
    DimArcChain(v.outer, v.outer.step, Rd, Xo, (1 - cosT) * Rd, v.below, s);
  }
  PlaceViewSymbol(0, 50 / s - rd, 64);
  DrawThicknessLeader(-Xi - 2.5 / s, -Yi + 5 / s, -Xi, -Yi - 5 / s, -1, v.S);
  return area;
}

}  // namespace rizizi
