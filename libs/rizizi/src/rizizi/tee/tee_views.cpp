/*
 * Draws the main and top views of a tee's pipe or branch with hole curves, seams, axes and
 * dimensions. DrawView builds the point lists once and hands them to the method for the requested
 * view and part, which turns them into curves and cuts seam and outline lines where the curves
 * meet them. Lengths meant for the sheet are divided by the scale s, so 2 / s is 4 model units at
 * scale 0.5. Coordinates under a Mtr placement are relative to it until the matching DeleteMtr.
 */
#include <algorithm>
#include <cmath>

#include "rizizi/base/development_view_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"
#include "rizizi/base/polyline_crossings.h"
#include "rizizi/tee/tee.h"

// The main and top views of the tee's pipe and branch. The pipe is drawn under a placement at
// (L2, D/2): x along its axis from the branch axis, y up (main view) or sideways (top view).

namespace rizizi {
namespace {

// Draws the seam line y = c from x0 to x1 between crossings with the two edges of the hole, as the
// main view of the pipe shows it.
void DrawMainSeam(double B, double c, double x0, double x1, const std::vector<dt::MathPoint>& leftCurve,
                  const std::vector<dt::MathPoint>& rightCurve) {
  // The full line is drawn first and each exit settles whether it stays. Once both edges have
  // given crossings it is deleted, leaving just the pieces drawn below.
  const dt::reference whole = dt::LineSeg(x0, c, x1, c, dt::kStyleMain);
  const bool between90and180 = B >= 90 && B <= 180;
  const bool front = B < 90 || B > 270;
  // Without a crossing the whole line stays, unless it lies behind.
  auto noCrossing = [&] {
    if (between90and180) dt::DeleteObj(whole);
  };
  const std::vector<double> l = CrossingsAtHeight(leftCurve, c);
  if (l.empty()) return noCrossing();
  // For B past 90 degrees, two crossings with one edge bound the single stretch to draw. Otherwise
  // a front seam runs from the pipe's end to the first crossing, and a seam from 90 to 180 degrees
  // with one crossing gets no piece on this side.
  if (B > 90 && l.size() == 2) {
    dt::LineSeg(l.front(), c, l.back(), c, dt::kStyleMain);
  } else if (front) {
    dt::LineSeg(x0, c, l.front(), c, dt::kStyleMain);
  }
  const std::vector<double> r = CrossingsAtHeight(rightCurve, c);
  if (r.empty()) return noCrossing();
  if (B > 90 && r.size() == 2) {
    dt::LineSeg(r.front(), c, r.back(), c, dt::kStyleMain);
  } else if (front) {
    dt::LineSeg(x1, c, r.back(), c, dt::kStyleMain);
  }
  dt::DeleteObj(whole);
}

}  // namespace

void CTee::DrawView(int view) {
  std::vector<Pointt> right, left;
  right.reserve(100);
  left.reserve(100);
  BuildPoints(right, left);
  const bool branch = Branch();
  switch (view) {
    case kMainView:
      if (branch) {
        DrawBranchMainView(right);
      } else {
        DrawPipeMainView(right, left);
      }
      break;
    case kTopView:
      if (branch) {
        DrawBranchTopView();
      } else {
        DrawPipeTopView(right, left);
      }
      break;
    case kDevelopmentView:
      if (branch) {
        DrawBranchDevelopment(right);
      } else {
        DrawPipeDevelopment(right, left);
      }
      break;
    default:
      break;
  }
}

void CTee::DrawPipeMainView(const std::vector<Pointt>& right, const std::vector<Pointt>& left) {
  const double D = p.D, S = p.S, L1 = p.L1, L2 = p.L2, s = DivisibleScale(scale), R = D / 2;
  const double x0 = -L2, x1 = L1 - L2;
  dt::Mtr(L2, R, 0, 1);
  dt::LineSeg(x0, -R, x0, R, dt::kStyleMain);
  dt::LineSeg(x1, -R, x1, R, dt::kStyleMain);
  dt::LineSeg(x0, -R, x1, -R, dt::kStyleMain);
  // For variant 0 the heights are stretched from the inner radius to the outer one, so the curves
  // reach the outline at y = R: with D 400 and S 5, kh is 200 / 195 and a height of 195 becomes
  // 200.
  const double kh = p.variant == 0 ? R / (R - S) : 1;
  std::vector<dt::MathPoint> rightCurve, leftCurve;
  for (const Pointt& q : right) {
    // Drops the points BuildTeePoints marked with height -1, which would otherwise pull the curve
    // below the axis.
    if (q.height() >= 0) rightCurve.push_back({q.x(), q.height() * kh});
  }
  for (const Pointt& q : left) {
    if (q.height() >= 0) leftCurve.push_back({q.x(), q.height() * kh});
  }
  DrawPolylineOf(rightCurve, false, dt::kStyleMain);
  DrawPolylineOf(leftCurve, false, dt::kStyleMain);
  double maxRight = x1, minLeft = x0;
  if (!rightCurve.empty()) {
    maxRight = std::max_element(rightCurve.begin(), rightCurve.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
  }
  if (!leftCurve.empty()) {
    minLeft = std::min_element(leftCurve.begin(), leftCurve.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
  }
  // The line y = R is the generatrix at 90 degrees. When the hole spans it, the outline runs from
  // each end of the pipe only to the extreme x of the curve on that side.
  if (SeamCrossesHole(90)) {
    dt::LineSeg(x0, R, minLeft, R, dt::kStyleMain);
    dt::LineSeg(x1, R, maxRight, R, dt::kStyleMain);
  } else {
    dt::LineSeg(x0, R, x1, R, dt::kStyleMain);
  }
  // The seam's height is R sin B, 100 for R 200 and B 30. From 180 through 270 degrees the seam is
  // not drawn in this view.
  if (p.B < 180 || p.B > 270) DrawMainSeam(p.B, R * dt::SinD(p.B), x0, x1, leftCurve, rightCurve);
  dt::LineSeg(x0 - 2 / s, 0, x1 + 2 / s, 0, dt::kStyleAxis);
  dt::DeleteMtr();

  // With the placement gone, the pipe's lower left corner is the origin, which is why these
  // dimensions start at 0 and not at x0 and -R.
  DrawLinearDim(1, {0, 0}, {0, D}, -10, 0, 0, s, MeasuredDim(true));
  DrawLinearDim(0, {0, 0}, {L1, 0}, 0, -10, 0, s, MeasuredDim());

  // End view of the pipe.
  dt::Mtr(L1 + R + 10 / s, R, 0, 1);
  dt::Circle(0, 0, R, dt::kStyleMain);
  dt::Circle(0, 0, R - S, dt::kStyleMain);
  const double e = R + 2 / s;
  dt::LineSeg(-e, 0, e, 0, dt::kStyleAxis);
  dt::LineSeg(0, -e, 0, e, dt::kStyleAxis);
  const double cb = dt::CosD(p.B), sb = dt::SinD(p.B);
  dt::LineSeg((R - S) * cb, (R - S) * sb, R * cb, R * sb, dt::kStyleMain);
  // At 0.6 D the dimension arc lies outside the circle of radius 0.5 D. The radius is passed
  // multiplied by s, while the points stay in model units.
  const double r = 0.6 * D;
  DimOptions angle;
  DrawAngularDim({0, 0}, r * s, {r, 0}, {r * cb, r * sb}, 1, 0, p.B, s, angle);
  dt::DeleteMtr();
}

void CTee::DrawBranchMainView(const std::vector<Pointt>& right) {
  const double r = p.d / 2, s = DivisibleScale(scale);
  const double sinA = dt::SinD(p.A), tanA = dt::TanD(p.A);
  const double top = p.Z1 / sinA;
  const std::size_t count = right.size();
  const int m = p.QnBranch == 0 ? 1 : p.QnBranch;
  std::vector<dt::MathPoint> curve;
  // For Y >= 0 only the first half turn is drawn, as an open curve: 51 points at 50 steps give
  // indices 0 to 25, that is 0 to 180 degrees. For Y < 0 all points are used and the curve is
  // closed.
  const std::size_t used = p.Y >= 0 ? std::min(count, count / 2 + 1) : count;
  for (std::size_t j = 0; j < used; ++j) {
    const dt::MathPoint q{r * dt::CosD(j * 360.0 / m), right[j].viewHeight()};
    // Skips a point that shares its x or its y with the last one kept, so neighbours on the curve
    // differ in both coordinates.
    if (!curve.empty() && (q.x == curve.back().x || q.y == curve.back().y)) continue;
    curve.push_back(q);
  }
  const double hMid = count ? right[count / 2].viewHeight() : 0;
  const double h0 = count ? right[0].viewHeight() : 0;
  dt::LineSeg(-r, hMid, -r, top, dt::kStyleMain);
  dt::LineSeg(-r, top, r, top, dt::kStyleMain);
  dt::LineSeg(r, top, r, h0, dt::kStyleMain);
  DrawPolylineOf(curve, p.Y < 0, dt::kStyleMain);
  // Starting from the top left corner keeps the height dimension and the axis defined even when
  // the curve is empty.
  dt::MathPoint lowest{-r, top};
  for (const auto& q : curve) {
    if (q.y < lowest.y) lowest = q;
  }
  const std::vector<double> onAxis = CrossingsAtAbscissa(curve, 0, p.Y < 0);
  const double axisEnd = onAxis.empty() ? lowest.y : onAxis.front();
  dt::LineSeg(0, top + 2 / s, 0, axisEnd - 2 / s, dt::kStyleAxis);
  // Only a seam strictly between 180 and 360 degrees is drawn here, at x = r cos B2: B2 240 puts
  // it at -r / 2. It ends at the last crossing with the curve and is left out when there is none.
  if (p.B2 > 180 && p.B2 < 360) {
    const double xs = r * dt::CosD(p.B2);
    const std::vector<double> crossings = CrossingsAtAbscissa(curve, xs, p.Y < 0);
    if (!crossings.empty()) dt::LineSeg(xs, top, xs, crossings.back(), dt::kStyleMain);
  }
  DrawLinearDim(1, {-r, top}, lowest, -10, 0, 0, s, MeasuredDim());
  DrawLinearDim(0, {-r, top}, {r, top}, 0, 10, 0, s, MeasuredDim(true));

  if (p.variant != 0) {
    // The pipe's outer surface seen edge-on, broken off on both sides.
    const double Sb = SbEffective();
    // The edge line passes through hMid and h0 at the inner radius r - Sb and is extended to 1.25
    // r. The run beyond is 0.25 r + Sb, which is 42.5 for r 150 and Sb 5; dividing by tan A turns
    // it into a rise.
    const double ya = hMid - (0.25 * r + Sb) / tanA;
    const double yb = (0.25 * r + Sb) / tanA + h0;
    dt::LineSeg(-1.25 * r, ya, 1.25 * r, yb, dt::kStyleThin);
    // yc is the height of the edge line at x = 0, and 1.25 r / sin A is half its slanted length,
    // so a circle about (0, yc) passes through both ends of the line.
    const double yc = h0 - (r - Sb) / tanA, radius = 1.25 * r / sinA;
    dt::ArcByPoint(0, yc, radius, -1.25 * r, ya, 1.25 * r, yb, -1, dt::kStylePointMark);
    dt::ArcByPoint(0, yc, radius, -1.25 * r, ya, 1.25 * r, ya, -1, dt::kStylePointMark);
    dt::MathPoint crossing{};
    const double lineAngle = dt::AngleOf(-1.25 * r, ya, 1.25 * r, yb);
    if (dt::IntersectLinLin(-1.25 * r, ya, lineAngle, 0, 0, 90, crossing)) {
      const double rr = 0.5 * r;
      DimOptions angle;
      DrawAngularDim(crossing, rr * s, {crossing.x + rr * dt::CosD(lineAngle), crossing.y + rr * dt::SinD(lineAngle)},
                     {crossing.x, crossing.y + rr}, 1, lineAngle, 90, s, angle);
    }
    const double xe = 1.25 * r, ye = yb;
    const dt::MathPoint a{xe + 10 * sinA / s, ye + 10 * dt::CosD(p.A) / s};
    const dt::MathPoint b{a.x + 30 / s * dt::CosD(p.A), a.y - 30 / s * sinA};
    DrawArcDim({xe, ye}, a, b, p.D);
  }
}

void CTee::DrawPipeTopView(const std::vector<Pointt>& right, const std::vector<Pointt>& left) {
  const double D = p.D, S = p.S, L1 = p.L1, L2 = p.L2, s = DivisibleScale(scale), R = D / 2;
  const double x0 = -L2, x1 = L1 - L2;
  dt::Mtr(L2, R, 0, 1);
  dt::LineSeg(x0, -R, x1, -R, dt::kStyleMain);
  dt::LineSeg(x1, -R, x1, R, dt::kStyleMain);
  dt::LineSeg(x1, R, x0, R, dt::kStyleMain);
  dt::LineSeg(x0, R, x0, -R, dt::kStyleMain);
  // Only a branch square to the pipe shows as a circle from above, so the centre line, the
  // position and the diameter are dimensioned for A = 90 alone. rt is the half-width that RadiiOf
  // gives the hole.
  if (p.A == 90) {
    const double rt = p.variant == 0 ? p.d / 2 + p.X : p.d / 2 - SbEffective();
    dt::LineSeg(0, -p.Y - rt - 2 / s, 0, -p.Y + rt + 2 / s, dt::kStyleAxis);
    DrawLinearDim(0, {x0, -R}, {0, -p.Y}, 0, -10, 0, s, MeasuredDim());
    DimOptions diameter;
    diameter.measured = true;
    DrawDiameterDim({0, -p.Y}, rt, 225, s, diameter);
  }
  // The points lie on one surface of the pipe and k2 carries them to the other: outward by 200 /
  // 195 for variant 0 with D 400 and S 5, inward by 195 / 200 otherwise. Both pairs of curves are
  // drawn, with x unchanged.
  const double k2 = p.variant == 0 ? R / (R - S) : (R - S) / R;
  std::vector<dt::MathPoint> r1, l1, r2, l2;
  for (const Pointt& q : right) {
    if (q.sideways() == 0) continue;
    r1.push_back({q.x(), -q.sideways()});
    r2.push_back({q.x(), -q.sideways() * k2});
  }
  for (const Pointt& q : left) {
    if (q.sideways() == 0) continue;
    l1.push_back({q.x(), -q.sideways()});
    l2.push_back({q.x(), -q.sideways() * k2});
  }
  for (const auto* c : {&r1, &l1, &r2, &l2}) DrawPolylineOf(*c, false, dt::kStyleMain);
  // From above, the seam shows for B between 0 and 180 degrees at y = -R cos B, so B 60 and R 200
  // give -100. The minus sign matches the flipped sideways values of the curves.
  if (p.B > 0 && p.B < 180) {
    const double c = -R * dt::CosD(p.B);
    const dt::reference whole = dt::LineSeg(x0, c, x1, c, dt::kStyleMain);
    const std::vector<double> l = CrossingsAtHeight(l2, c);
    if (!l.empty()) {
      dt::LineSeg(x0, c, l.front(), c, dt::kStyleMain);
      const std::vector<double> r = CrossingsAtHeight(r2, c);
      if (!r.empty()) {
        dt::LineSeg(x1, c, r.back(), c, dt::kStyleMain);
        // The whole line is removed only when both edges were crossed; a seam that misses the hole
        // keeps it.
        dt::DeleteObj(whole);
      }
    }
  }
  dt::LineSeg(x0 - 2 / s, 0, x1 + 2 / s, 0, dt::kStyleAxis);
  dt::DeleteMtr();
}

void CTee::DrawBranchTopView() {
  const double R = p.d / 2, Sb = SbEffective(), s = DivisibleScale(scale);
  dt::Circle(0, 0, R, dt::kStyleMain);
  dt::Circle(0, 0, R - Sb, dt::kStyleMain);
  const double cb = dt::CosD(p.B2), sb = dt::SinD(p.B2);
  dt::LineSeg((R - Sb) * cb, (R - Sb) * sb, R * cb, R * sb, dt::kStyleMain);
  const double e = R + 2 / s;
  dt::LineSeg(-e, 0, e, 0, dt::kStyleAxis);
  dt::LineSeg(0, -e, 0, e, dt::kStyleAxis);
  // A seam on the axis makes no angle to dimension.
  if (p.B2 == 0 || p.B2 == 360) return;
  const double r = 1.2 * R;
  DimOptions angle;
  DrawAngularDim({0, 0}, r * s, {r, 0}, {r * cb, r * sb}, 1, 0, p.B2, s, angle);
}

}  // namespace rizizi
