/*
 * Draws the main view, the plan and the development from p and the scale that GetViewParams
 * stored, with 1 standing in for a scale that is not positive. The development does more than
 * draw: it measures its own outline and stores the mass that the title block prints. It therefore
 * has to be drawn before the title block for that mass to be current.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/cylinder/cut_cyl.h"
#include "rizizi/cylinder/cut_cyl_geometry.h"
#include "rizizi/base/development_view_helpers.h"
#include "rizizi/base/dimension_helpers.h"
#include "hostapi/documents.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "ui/application.h"

// The three views of the cylindrical branch pipe. Offsets of dimension lines are sheet millimetres;
// lengths meant to look the same on paper are divided by the view scale.

namespace rizizi {

void CCutCyl::DrawView(int view) {
  switch (view) {
    case kMainView:
      DrawMain();
      break;
    case kTopView:
      DrawTop();
      break;
    case kDevelopmentView:
      DrawDevelopment();
      break;
    default:
      break;
  }
}

void CCutCyl::DrawMain() {
  const double D = p.D, H = p.H, h = p.h, S = p.S, s = scale > 0 ? scale : 1;
  dt::LineSeg(0, 0, 0, h, dt::kStyleMain);
  dt::LineSeg(D, H, D, 0, dt::kStyleMain);
  dt::LineSeg(D, 0, 0, 0, dt::kStyleMain);
  if (!p.wallShown) {
    dt::LineSeg(0, h, D, H, dt::kStyleMain);
  } else {
    const BreakSegment outer{D, H, 0, h, dt::kStyleMain};
    // The inner line spans the same rise over the shorter width D - 2S, so it is steeper than the
    // outer one and crosses it on the axis, at height (h + H) / 2.
    const BreakSegment inner{S, h, D - S, H, dt::kStyleMain};
    const int walls = p.section ? dt::kStyleMain : dt::kStyleHidden;
    // A square cut (H = h): the two cut lines run side by side and never cross, each drawn whole.
    DrawWallCutLines(outer, inner, p.section, walls);
    dt::LineSeg(S, 0, S, h, walls);
    dt::LineSeg(D - S, 0, D - S, H, walls);
    dt::LineSeg(0, h, S, h, walls);
    dt::LineSeg(D - S, H, D, H, dt::kStyleMain);
  }
  dt::LineSeg(D / 2, -2 / s, D / 2, (h + H) / 2 + 2 / s, dt::kStyleAxis);
  // With a square cut the right side is as high as the left, and the dimension on the left is
  // enough.
  if (p.A != 0) DrawLinearDim(1, {D, 0}, {D, H}, 10, 0, 0, s, MeasuredDim());
  DrawLinearDim(1, {0, 0}, {0, h}, -10, 0, 0, s, MeasuredDim());
  DrawLinearDim(0, {0, 0}, {D, 0}, 0, -20, 0, s, MeasuredDim(true));
  if (p.A != 0) {
    const double r = 0.8 * D;
    // Seen from the high corner (D, H) the horizontal points to 180 degrees and the cut line falls
    // away at 180 + A, so the arc lies inside the pipe's width.
    const dt::MathPoint p1{D + r * dt::CosD(180), H + r * dt::SinD(180)};
    const dt::MathPoint p2{D + r * dt::CosD(180 + p.A), H + r * dt::SinD(180 + p.A)};
    DimOptions angle;
    DrawAngularDim({D, H}, 0.8 * D * s, p1, p2, 1, 180, 180 + p.A, s, angle);
  }
  if (p.wallShown && p.section) {
    // One point inside each wall: S / 2 from the left face, S / 2 from the right one.
    HatchAtPoint(S / 2, S / 2);
    HatchAtPoint(D - S / 2, S);
  }
}

void CCutCyl::DrawTop() {
  const double R = p.D / 2, S = p.S, s = scale > 0 ? scale : 1;
  dt::Circle(0, 0, R, dt::kStyleMain);
  if (p.wallShown) {
    dt::Circle(0, 0, R - S, dt::kStyleMain);
    // The seam is a short radial stroke through the wall at angle B.
    dt::LineSeg((R - S) * dt::CosD(p.B), (R - S) * dt::SinD(p.B), R * dt::CosD(p.B), R * dt::SinD(p.B),
                dt::kStyleMain);
  }
  const double e = R + 2 / s;
  dt::LineSeg(-e, 0, e, 0, dt::kStyleAxis);
  dt::LineSeg(0, -e, 0, e, dt::kStyleAxis);
  const double b = p.B;
  // At a multiple of 90 the seam lies on an axis line and needs no angle.
  if (b != 0 && b != 90 && b != 180 && b != 270 && b != 360) {
    const double r = 0.6 * p.D;
    DimOptions angle;
    DrawAngularDim({0, 0}, r * s, {r, 0}, {r * dt::CosD(b), r * dt::SinD(b)}, 1, 0, b, s, angle);
  }
}

void CCutCyl::DrawDevelopment() {
  const double L = Length(), h = p.h, a = Amplitude(), s = scale > 0 ? scale : 1;
  const std::vector<dt::MathPoint> curve = DevelopmentCurve(L, h, a, p.B, p.Qn);
  // Qn below 1 gives no points: nothing is drawn and the stored mass stays as it was.
  if (curve.empty()) return;
  const double y0 = curve.front().y;
  double lowest = y0;
  for (const auto& q : curve) lowest = std::min(lowest, q.y);

  // The group holds the outline alone, because its area is measured below; dimensions and thin
  // lines come after it is closed.
  const dt::reference group = dt::NewGroup(0);
  dt::LineSeg(0, 0, L, 0, dt::kStyleMain);
  dt::LineSeg(0, 0, 0, y0, dt::kStyleMain);
  dt::LineSeg(L, 0, L, y0, dt::kStyleMain);
  if (dt::Bezier(0, dt::kStyleMain)) {
    for (const auto& q : curve) dt::Point(q.x, q.y, dt::kStyleMain);
    dt::EndObj();
  }
  dt::EndGroup();
  if (sheet && block.material.density != 0) {
    ui::Screen().SetCursor(ui::crHourGlass);
    double area = dt::GroupArea(group);
    ui::Screen().SetCursor(ui::crDefault);
    // Without an area from the host the outline's own: the mean height of the cut over a full turn is
    // h + a, exactly.
    if (!(area > 0)) area = L * (h + a);
    // Millimetres times mm2 times a density in g/cm3 gives kilograms after 1e-6: S = 5, area
    // 1000000 and density 7.85 make 39.25.
    SetMass(p.S * area * block.material.density * 1e-6);
  }
  dt::ClearGroup(group);

  DimOptions host;
  if (p.curveDims && p.A != 0) {
    const bool between = p.dimPlacement == 1;
    if (!between) dt::LineSeg(0, lowest, L, lowest, dt::kStyleThin);
    const double Ss = p.Ss;
    // True when the chain of steps does not end on the pattern's edge. With L = 3600, nine steps
    // of 400 close it and heights are needed at steps 1 to 8; eight steps leave 400 over, so step
    // 8 gets its height too and the full length is dimensioned below.
    const bool repeatLast = std::fabs(p.Sn * Ss - L) > 0.01;
    const int n = repeatLast ? p.Sn : p.Sn - 1;
    for (int i = 0; i <= n; ++i) {
      const double x = i * Ss;
      if (!(x > 0) || std::fabs(L - x) <= 0.01) continue;
      // The same phase 180 - B as in DevelopmentCurve, or the dimensions would miss the curve. Ss
      // = 300 on L = 3600 advances 30 degrees a step.
      const double y = CutHeight(h, a, i * 360.0 * Ss / L + 180 - p.B);
      DrawLinearDim(1, {x, y}, {x, between ? 0.0 : h}, 0, 0, 0, s, host);
    }
    DrawLinearDim(0, {0, 0}, {Ss, 0}, 0, -10, 0, s, host);
    if (repeatLast) DrawLinearDim(0, {0, 0}, {L, 0}, 0, -30, 0, s, host);
    DimOptions total;
    total.prefix = true;
    total.step = Ss;
    total.count = p.Sn;
    DrawLinearDim(0, {0, 0}, {p.Sn * Ss, 0}, 0, -20, 0, s, total);
  } else {
    DrawLinearDim(0, {0, 0}, {L, 0}, 0, -10, 0, s, host);
  }
  DrawLinearDim(1, {0, 0}, {0, y0}, -10, 0, 0, s, host);
  // The highest point is where the angle reaches 180, at x = L * B / 360: the middle of the
  // pattern for B = 180, a quarter of the way for B = 90.
  if (p.A != 0) DrawLinearDim(1, {0, 0}, {L * p.B / 360, p.H}, -20, 0, 0, s, host);
  PlaceViewSymbol(L / 2, p.H + 2 * DimensionSettingLength() / s, 64);
  DrawThicknessLeader(-2.5 / s, y0 + 5 / s, 5 / s, y0 - 5 / s, -1, p.S);
}

}  // namespace rizizi
