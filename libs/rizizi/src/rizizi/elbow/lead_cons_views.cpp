/*
 * Draws one elbow piece as a side view, an end view and a flat development, with dimensions. The
 * views recompute the joint angle and heights from the same parameters, so they agree without
 * passing results to each other. A half-sector stands on y = 0 with one slanted joint, while a
 * sector is mirrored about y = 0 and has two. Model coordinates are unscaled, so a fixed sheet
 * distance is divided by the scale. The development also measures its contour and stores the
 * part's mass for the title block.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/base/development_view_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "rizizi/elbow/lead_cons.h"
#include "rizizi/elbow/lead_cons_geometry.h"

// The three views of one part of the compound elbow: the piece from its side, its end and its
// development. Offsets of dimension lines are sheet millimetres.

namespace rizizi {
namespace {

bool IsRightAngleMultiple(double b) { return b == 0 || b == 90 || b == 180 || b == 270 || b == 360; }

// The joint of a piece with its wall: the outer and inner joint lines broken where they cross, the
// wall lines down to `bottom` and the short lines that close the wall at the joint. `sign` mirrors
// the lower joint of a sector.
void DrawJointWithWall(double D, double S, double hIn, double hOut, bool section, double sign) {
  // Both lines pass through x = D / 2 at the mean of the two heights, so they cross on the pipe's
  // axis. A section swaps the order in which they are handed over for breaking.
  const BreakSegment outer{D, sign * hOut, 0, sign * hIn, dt::kStyleMain};
  const BreakSegment inner{S, sign * hIn, D - S, sign * hOut, dt::kStyleMain};
  if (section) {
    DrawBreakLines(outer, inner);
  } else {
    DrawBreakLines(inner, outer);
  }
  const int wall = section ? dt::kStyleMain : dt::kStyleHidden;
  // The wall is closed at the height of the outer surface, matching the ends of the inner joint
  // line. The left closing line is hidden unless cut open; the right one is drawn solid either
  // way.
  dt::LineSeg(0, sign * hIn, S, sign * hIn, wall);
  dt::LineSeg(D - S, sign * hOut, D, sign * hOut, dt::kStyleMain);
}

}  // namespace

void CLeadCons::DrawView(int view) {
  const int part = Part();
  switch (view) {
    case kMainView:
      DrawPartMainView(part);
      break;
    case kTopView:
      DrawPartTopView(part);
      break;
    case kDevelopmentView:
      DrawPartDevelopment(part);
      break;
    default:
      break;
  }
}

void CLeadCons::DrawPartMainView(int part) {
  const double D = p.D, S = Thickness(part), s = DivisibleScale(scale), c = JointAngle();
  const PieceHeights h = JointHeights(D, p.R, c, Run(part));
  const bool wall = p.wallShown[part] != 0, section = wall && p.section[part] != 0;
  const int wallStyle = section ? dt::kStyleMain : dt::kStyleHidden;
  // Height of the joint on the axis; with heights 415.32 and 549.30 it is 482.31, which is R tan c
  // for R 1800 and c 15 without a straight run.
  const double mid = h.inner + (h.outer - h.inner) / 2;
  if (part < 2) {
    dt::LineSeg(0, 0, 0, h.inner, dt::kStyleMain);
    dt::LineSeg(D, h.outer, D, 0, dt::kStyleMain);
    dt::LineSeg(D, 0, 0, 0, dt::kStyleMain);
    if (!wall) {
      dt::LineSeg(0, h.inner, D, h.outer, dt::kStyleMain);
    } else {
      DrawJointWithWall(D, S, h.inner, h.outer, section, 1);
      dt::LineSeg(S, h.inner, S, 0, wallStyle);
      dt::LineSeg(D - S, h.outer, D - S, 0, wallStyle);
      if (section) {
        HatchAtPoint(S / 2, S / 2);
        HatchAtPoint(D - S / 2, S / 2);
      }
    }
    // The axis overhangs the contour by 2 sheet millimetres at any scale.
    dt::LineSeg(D / 2, -2 / s, D / 2, mid + 2 / s, dt::kStyleAxis);
  } else {
    dt::LineSeg(0, -h.inner, 0, h.inner, dt::kStyleMain);
    dt::LineSeg(D, -h.outer, D, h.outer, dt::kStyleMain);
    if (!wall) {
      dt::LineSeg(0, h.inner, D, h.outer, dt::kStyleMain);
      dt::LineSeg(0, -h.inner, D, -h.outer, dt::kStyleMain);
    } else {
      DrawJointWithWall(D, S, h.inner, h.outer, section, 1);
      DrawJointWithWall(D, S, h.inner, h.outer, section, -1);
      dt::LineSeg(S, h.inner, S, -h.inner, wallStyle);
      dt::LineSeg(D - S, h.outer, D - S, -h.outer, wallStyle);
      if (section) {
        HatchAtPoint(S / 2, 0);
        HatchAtPoint(D - S / 2, 0);
      }
    }
    dt::LineSeg(D / 2, -mid - 2 / s, D / 2, mid + 2 / s, dt::kStyleAxis);
  }

  // The joint angle between the cross-section and the joint line, at the outer end of the joint.
  const double r = 0.6 * D;
  DimOptions angle;
  // The joint falls from the outer end towards x = 0, so its direction is 180 + c. At a sector's
  // lower joint it is 180 - c, and there the rays are given in the opposite order to keep the
  // angles rising.
  DrawAngularDim({D, h.outer}, r * s, {D - r, h.outer}, {D + r * dt::CosD(180 + c), h.outer + r * dt::SinD(180 + c)},
                 1, 180, 180 + c, s, angle);
  if (part == 2) {
    DrawAngularDim({D, -h.outer}, r * s, {D + r * dt::CosD(180 - c), -h.outer + r * dt::SinD(180 - c)},
                   {D - r, -h.outer}, 1, 180 - c, 180, s, angle);
    DrawLinearDim(1, {D, -h.outer}, {D, h.outer}, 10, 0, 0, s, MeasuredDim());
    DrawLinearDim(1, {0, -h.inner}, {0, h.inner}, -10, 0, 0, s, MeasuredDim());
    DrawLinearDim(0, {0, 0}, {D, 0}, 0, h.outer * s + 10, 0, s, MeasuredDim(true));
  } else {
    DrawLinearDim(1, {D, 0}, {D, h.outer}, 10, 0, 0, s, MeasuredDim());
    DrawLinearDim(1, {0, 0}, {0, h.inner}, -10, 0, 0, s, MeasuredDim());
    DrawLinearDim(0, {0, 0}, {D, 0}, 0, -10, 0, s, MeasuredDim(true));
  }
}

void CLeadCons::DrawPartTopView(int part) {
  const double R = p.D / 2, S = Thickness(part), s = DivisibleScale(scale), B = p.B[part];
  dt::Circle(0, 0, R, dt::kStyleMain);
  if (p.wallShown[part]) {
    dt::Circle(0, 0, R - S, dt::kStyleMain);
    dt::LineSeg((R - S) * dt::CosD(B), (R - S) * dt::SinD(B), R * dt::CosD(B), R * dt::SinD(B), dt::kStyleMain);
  }
  const double e = R + 2 / s;
  dt::LineSeg(-e, 0, e, 0, dt::kStyleAxis);
  dt::LineSeg(0, -e, 0, e, dt::kStyleAxis);
  // A seam at a multiple of 90 degrees lies on one of the axes just drawn and gets no angle
  // dimension.
  if (!IsRightAngleMultiple(B)) {
    const double r = 0.6 * p.D;
    DimOptions angle;
    DrawAngularDim({0, 0}, r * s, {r, 0}, {r * dt::CosD(B), r * dt::SinD(B)}, 1, 0, B, s, angle);
  }
}

void CLeadCons::DrawPartDevelopment(int part) {
  const bool sector = part == 2;
  const double D = p.D, S = Thickness(part), s = DivisibleScale(scale), c = JointAngle(), B = p.B[part];
  const PieceHeights h = JointHeights(D, p.R, c, Run(part));
  const double Ld = std::numbers::pi * NeutralDiameter(part);
  const int m = p.Qn[part] > 0 ? p.Qn[part] : 1;
  const std::vector<dt::MathPoint> curve = ElbowDevelopmentCurve(Ld, h.inner, D, c, B, m);
  // The curve begins and ends at the seam, a full turn apart, so this one height serves both side
  // edges.
  const double y0 = curve.front().y;

  const dt::reference group = dt::NewGroup(0);
  if (sector) {
    dt::LineSeg(0, -y0, 0, y0, dt::kStyleMain);
    dt::LineSeg(Ld, -y0, Ld, y0, dt::kStyleMain);
  } else {
    dt::LineSeg(0, 0, Ld, 0, dt::kStyleMain);
    dt::LineSeg(0, 0, 0, y0, dt::kStyleMain);
    dt::LineSeg(Ld, 0, Ld, y0, dt::kStyleMain);
  }
  for (const double sign : {1.0, -1.0}) {
    // Only a sector has a second joint, drawn as the mirror image of the first.
    if (sign < 0 && !sector) break;
    if (dt::Bezier(0, dt::kStyleMain)) {
      for (const auto& q : curve) dt::Point(q.x, sign * q.y, dt::kStyleMain);
      dt::EndObj();
    }
  }
  dt::EndGroup();
  // The auxiliary line stays out of the group: it would split the contour whose area gives the mass.
  const bool auxiliary = !sector && p.curveDims[part] && p.dimBase[part] == 0;
  if (auxiliary) dt::LineSeg(0, h.inner, Ld, h.inner, dt::kStyleThin);
  if (sheet && Density(part) != 0) {
    const double area = GroupAreaWithWaitCursor(group);
    // An area of 1000000 with S 5 and density 7.85 gives 39.25 kg. Without a sheet, with zero
    // density or with no measured area, the earlier mass stays.
    if (area > 0) partMass[part] = area * S * Density(part) * 1e-6;
  }
  // The group is needed for the area, so it is cleared only after the measurement.
  dt::ClearGroup(group);

  const double yb = sector ? -y0 : 0;
  const DimOptions host = HostValueDim();
  if (!p.curveDims[part]) {
    DrawLinearDim(0, {0, yb}, {Ld, yb}, 0, -10, 0, s, host);
  } else {
    const double Ss = p.Ss[part];
    const int Sn = p.Sn[part];
    // When the steps fill the length, the last one ends on the right edge, which has its own
    // height already, and is left out. The defaults give 5 x 311.018 = 1555.09 against 1555.088,
    // so four heights remain.
    const bool filled = std::fabs(Sn * Ss - Ld) <= 0.01;
    const int N = filled ? Sn - 1 : Sn;
    const double t = D / 2 * dt::TanD(c);
    for (int j = 1; j <= N; ++j) {
      const double x = j * Ss;
      // Skips a step that falls on the right edge, and every step when the length is not positive,
      // as the angle below divides by it.
      if (std::fabs(x - Ld) <= 0.01 || !(Ld > 0)) continue;
      // Same formula as DevelopmentHeight with x / Ld in place of i / m, because dimension steps
      // need not coincide with curve points. At x = 311.018 of 1555.09 the angle is 72 degrees,
      // and with B 180 the height is 415.32 + 66.99 x 0.691 = 461.61.
      const double y = h.inner + t * (1 - dt::CosD(180 - B + j * 360.0 * Ss / Ld));
      // A sector is measured across its full height, a half-sector from the auxiliary line if
      // there is one, otherwise from its straight edge.
      const double base = sector ? -y : auxiliary ? h.inner : 0;
      DrawLinearDim(1, {x, y}, {x, base}, 0, 0, 0, s, host);
    }
    DrawLinearDim(0, {0, yb}, {Ss, yb}, 0, -10, 0, s, host);
    // The overall length is given separately only when the steps do not add up to it; the total of
    // the steps is dimensioned in both cases.
    if (!filled) DrawLinearDim(0, {0, yb}, {Ld, yb}, 0, -30, 0, s, host);
    DimOptions total;
    total.prefix = true;
    total.step = Ss;
    total.count = Sn;
    DrawLinearDim(0, {0, yb}, {Sn * Ss, yb}, 0, -20, 0, s, total);
  }
  DrawLinearDim(1, {0, yb}, {0, y0}, -10, 0, 0, s, host);
  // The curve peaks where 180 - B + 360 x / Ld equals 180, so a seam at 180 puts the outer
  // generatrix in the middle and a seam at 0 puts it on the left edge.
  const double xOuter = Ld * B / 360;
  DrawLinearDim(1, sector ? dt::MathPoint{xOuter, -h.outer} : dt::MathPoint{0, 0}, {xOuter, h.outer}, -20, 0, 0, s,
                host);
  // Only with these seams is the development symmetrical about its middle. Half a turn from a seam
  // at 180 lies the outer height, from one at 0 or 360 the inner.
  if (B == 0 || B == 180 || B == 360) {
    const double top = B == 180 ? h.outer : h.inner;
    dt::LineSeg(Ld / 2, (sector ? -top : 0) - 2 / s, Ld / 2, top + 2 / s, dt::kStyleAxis);
  }
  // Placed from the outer height, the highest point of the curve, so that the symbol clears the
  // contour wherever the seam lies.
  PlaceViewSymbol(Ld / 2, h.outer + 2 * DimensionSettingLength() / s, 64);
  DrawThicknessLeader(-2.5 / s, y0 + 5 / s, 5 / s, y0 - 5 / s, -1, S);
}

}  // namespace rizizi
