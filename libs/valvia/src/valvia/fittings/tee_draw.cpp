// Drawing the tees: the main view with its cut, the top view and the preview marks.
#include "valvia/fittings/tee.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kTeeLine = dt::kStyleMain;
constexpr double kAxisOver = 2;

void TeeSeg(double x1, double y1, double x2, double y2) { dt::LineSeg(x1, y1, x2, y2, kTeeLine); }

void TeeArc(double xc, double yc, double r, double from, double to) { dt::ArcByAngle(xc, yc, r, from, to, 1, kTeeLine); }

void TeeEllipse(double xc, double yc, double a, double b, double from, double to) {
  dt::EllipseArcRecord e{xc, yc, a, b, 0, from, to, 1, static_cast<std::int16_t>(kTeeLine)};
  dt::EllipseArc(e);
}

}  // namespace

// Works in the tee's own plane: x runs along the run from 0 to 2L, y along the branch, with the
// branch axis at x = L. GetShape supplies the sizes, so both tees share this code and differ here
// only in their inner fillets.
void CTeeBase::Draw(int view) {
  const Shape s = GetShape();
  const double L = s.l, H = s.h, R = s.run, b = s.branch, r = s.fillet;
  // The fillet centres lie at (xL, yc) and (xR, yc), one radius away from both outer walls. With L
  // = 100, b = 20 and r = 10, xL is 70, and the left arc meets the branch at x = 80.
  const double xL = L - b - r, xR = L + b + r, yc = R + r;
  if (view == 2) {
    if (GetAxis()) {
      dt::LineSeg(-kAxisOver, 0, 2 * L + kAxisOver, 0, dt::kStyleAxis);
      dt::LineSeg(L, -R - kAxisOver, L, R + kAxisOver, dt::kStyleAxis);
    }
    // The end faces are split at y = 0, which puts a segment end on each run base point.
    TeeSeg(0, -R, 0, 0);
    TeeSeg(0, 0, 0, R);
    TeeSeg(0, R, 2 * L, R);
    TeeSeg(2 * L, R, 2 * L, 0);
    TeeSeg(2 * L, 0, 2 * L, -R);
    TeeSeg(2 * L, -R, 0, -R);
    dt::Circle(L, 0, b, kTeeLine);
    dt::Circle(L, 0, b - s.branchWall, kTeeLine);
    return;
  }
  if (GetAxis()) {
    dt::LineSeg(-kAxisOver, 0, 2 * L + kAxisOver, 0, dt::kStyleAxis);
    dt::LineSeg(L, -R - kAxisOver, L, H + kAxisOver, dt::kStyleAxis);
  }
  // These two pieces serve twice, in the outline and in the hatch boundaries, so their segments
  // must keep running from left to right without a gap.
  auto upperLeft = [&] {
    TeeSeg(0, R, xL, R);
    TeeArc(xL, yc, r, 270, 360);
    TeeSeg(L - b, yc, L - b, H);
  };
  auto upperRight = [&] {
    TeeSeg(L + b, H, L + b, yc);
    TeeArc(xR, yc, r, 180, 270);
    TeeSeg(xR, R, 2 * L, R);
  };
  TeeSeg(0, -R, 0, 0);
  TeeSeg(0, 0, 0, R);
  upperLeft();
  TeeSeg(L - b, H, L, H);
  TeeSeg(L, H, L + b, H);
  upperRight();
  TeeSeg(2 * L, R, 2 * L, 0);
  TeeSeg(2 * L, 0, 2 * L, -R);
  TeeSeg(2 * L, -R, 0, -R);
  if (view != 1) return;
  // From here on only the cut is drawn. Ri and bi are the bore radii of the run and the branch.
  const double Ri = R - s.runWall, bi = b - s.branchWall;
  // The inner fillets: arcs of radius r + wall, or quarter ellipses reaching both inner walls.
  const double ea = (L - bi) - xL, eb = yc - Ri;
  // The half axes work out as ea = r + branch wall and eb = r + run wall, so an ellipse meets both
  // bores even with unequal walls. The circle uses the run wall alone and meets the branch bore
  // when the two walls are equal.
  auto innerLeft = [&] {
    if (EllipticInnerFillets()) {
      TeeEllipse(xL, yc, ea, eb, 270, 360);
    } else {
      TeeArc(xL, yc, r + s.runWall, 270, 360);
    }
  };
  auto innerRight = [&] {
    if (EllipticInnerFillets()) {
      TeeEllipse(xR, yc, ea, eb, 180, 270);
    } else {
      TeeArc(xR, yc, r + s.runWall, 180, 270);
    }
  };
  TeeSeg(0, Ri, xL, Ri);
  innerLeft();
  TeeSeg(L - bi, yc, L - bi, H);
  TeeSeg(2 * L, Ri, xR, Ri);
  innerRight();
  TeeSeg(L + bi, yc, L + bi, H);
  TeeSeg(0, -Ri, 2 * L, -Ri);
  // Each hatched wall is one closed chain of its boundary pieces.
  auto hatch = [&] { dt::Hatch(0, s.hatchAngle, s.hatchStep, 0, 0, 0); };
  // Covers the same quarter as the inner fillet above, called with its angles descending to suit
  // the chain. The ellipse takes them that way with direction -1; the circle swaps them back and
  // keeps direction 1.
  auto innerBack = [&](double xc, double from, double to) {
    if (EllipticInnerFillets()) {
      dt::EllipseArcRecord e{xc, yc, ea, eb, 0, from, to, -1, static_cast<std::int16_t>(kTeeLine)};
      dt::EllipseArc(e);
    } else {
      dt::ArcByAngle(xc, yc, r + s.runWall, to, from, 1, kTeeLine);
    }
  };
  // The left wall goes up the end face, along the outside, over the branch end and back down the
  // bore to (0, Ri). Each hatch() needs its EndObj before the next one starts.
  hatch();
  TeeSeg(0, Ri, 0, R);
  upperLeft();
  TeeSeg(L - b, H, L - bi, H);
  TeeSeg(L - bi, H, L - bi, yc);
  innerBack(xL, 360, 270);
  TeeSeg(xL, Ri, 0, Ri);
  dt::EndObj();
  hatch();
  TeeSeg(L + bi, H, L + b, H);
  upperRight();
  TeeSeg(2 * L, R, 2 * L, Ri);
  TeeSeg(2 * L, Ri, xR, Ri);
  innerBack(xR, 270, 180);
  TeeSeg(L + bi, yc, L + bi, H);
  dt::EndObj();
  hatch();
  TeeSeg(0, -Ri, 0, -R);
  TeeSeg(0, -R, 2 * L, -R);
  TeeSeg(2 * L, -R, 2 * L, -Ri);
  TeeSeg(2 * L, -Ri, 0, -Ri);
  dt::EndObj();
}

// The printed numbers are the base point indexes plus one. The top view leaves out number 2, as
// the branch end is no base point there.
void CTeeBase::DrawPreviewMarks(int view, double l, double h) {
  constexpr int kMark = 5;
  constexpr double kNumberHeight = 10;
  dt::Point(0, 0, kMark);
  dt::Point(2 * l, 0, kMark);
  if (view == 2) {
    dt::Text(-15, -2, 0, kNumberHeight, 1.0, 0, " 1");
  } else {
    dt::Point(l, h, kMark);
    dt::Text(-18, -2, 0, kNumberHeight, 1.0, 0, "1");
    dt::Text(l + 3, h + 6, 0, kNumberHeight, 1.0, 0, "2");
  }
  dt::Text(2 * l + 10, -2, 0, kNumberHeight, 1.0, 0, "3");
}

void CTee::DrawPreview(int view) {
  // The sample keeps just the reducing flag of the current record; the wall and the branch
  // diameter replace those set by InitTeeParams.
  const auto defaults = [](TeeParams& rec, const TeeParams& kept) {
    InitTeeParams(rec);
    rec.reducing = kept.reducing;
    rec.s = 4;
    rec.dnBranch = 35;
  };
  DrawOnDefaults(defaults, [&] {
    Draw(view);
    DrawPreviewMarks(view, rec_.l, rec_.h);
  });
}

void CTee_01::DrawPreview(int view) {
  const auto defaults = [](Tee01Params& rec, const Tee01Params& kept) {
    InitTee01Params(rec);
    rec.reducing = kept.reducing;
  };
  DrawOnDefaults(defaults, [&] {
    Draw(view);
    DrawPreviewMarks(view, rec_.l, rec_.h);
  });
}

}  // namespace valvia
