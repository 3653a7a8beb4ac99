// Drawing the reducers: the main view with its profile curves and cut, the right view.
#include "valvia/fittings/reducer.h"
#include "hostapi/draw.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kRedMain = dt::kStyleMain;
constexpr int kRedMark = 5;
constexpr double kRedAxisOver = 2;
constexpr double kRedMarkHeight = 4;
constexpr double kRed01MarkHeight = 2.5;

void RedSeg(double x1, double y1, double x2, double y2) { dt::LineSeg(x1, y1, x2, y2, kRedMain); }

// A profile whose y is `a` over the first three points and `b` over the last three.
void RedProfile(const double x[6], double a, double b, bool mirror, int style = kRedMain) {
  const double y[6] = {a, a, a, b, b, b};
  DrawProfileCurve(x, y, mirror, style);
}

// The axis of the main view: straight, or a curve through the centres of both ends, from y1 to y2.
void RedAxis(double l, bool straight, double y1, double y2) {
  if (straight) {
    dt::LineSeg(-kRedAxisOver, 0, l + kRedAxisOver, 0, dt::kStyleAxis);
    return;
  }
  // The curve reaches 2 past both ends, so its end points lie outside the part while the four
  // inner ones keep the profile's spacing.
  const double x[6] = {-kRedAxisOver, 3, 6, l - 6, l - 3, l + kRedAxisOver};
  RedProfile(x, y1, y2, false, dt::kStyleAxis);
}

// Opens a hatch object. What is drawn after it becomes the boundary, so each call needs a closed
// contour and then dt::EndObj().
void RedHatch(float angle, float step) { dt::Hatch(0, angle, step, 0, 0, 0); }

// y1 is the centre height at x = 0 and y2 the one at x = l, in the same order as RedAxis takes
// them.
void RedMarks(double l, double y1, double y2) {
  dt::Point(0, y1, kRedMark);
  dt::Point(l, y2, kRedMark);
  dt::Text(-10, -2, 0, kRedMarkHeight, 1, 0, "  1");
  dt::Text(l + 5, -2, 0, kRedMarkHeight, 1, 0, "2");
}

}  // namespace

// dt::Bezier opens the curve, the six points go into it and dt::EndObj closes it, so nothing else
// may be drawn in between. Inside a hatch the curve is nested, and its EndObj ends only the curve.
void DrawProfileCurve(const double x[6], const double y[6], bool mirror, int style) {
  dt::Bezier(0, style);
  for (int i = 0; i < 6; ++i) dt::Point(x[i], mirror ? -y[i] : y[i], 0);
  dt::EndObj();
}

// --- 1983

void CReducer::DrawMain(bool cut, bool marks) {
  const ReducerParams& r = rec_;
  const double L = r.l, r2 = r.dnSmall / 2.0;
  // In view 2 the offset of an eccentric reducer lies along the line of sight, so it is drawn like
  // a concentric one.
  const bool symmetric = !Eccentric() || GetView() == 2;
  // y = 0 is the axis of the small end. For an eccentric reducer R1 is the top of the large end,
  // not its radius: with dnLarge 100 and dnSmall 60 it is 100 - 30 = 70, and the flat bottom lies
  // at -30.
  const double R1 = symmetric ? r.dnLarge / 2.0 : r.dnLarge - r.dnSmall / 2.0;
  // Three points at each end share one y, which makes the curve leave both ends level. The values
  // ascend only while L is greater than 12.
  const double X[6] = {0, 3, 6, L - 6, L - 3, L};
  RedSeg(L, r2, L, -r2);
  RedProfile(X, R1, r2, false);
  if (symmetric) {
    RedProfile(X, R1, r2, true);
    RedSeg(0, -R1, 0, R1);
  } else {
    RedSeg(L, -r2, 0, -r2);
    RedSeg(0, -r2, 0, R1);
  }
  if (cut) {
    // The wall is s at the large end and s1 at the small one. b1 is the inner bottom of the large
    // end when the reducer is eccentric, where the outer bottom is at -r2.
    const double a1 = R1 - r.s, a2 = r2 - r.s1, b1 = r2 - r.s;
    RedProfile(X, a1, a2, false);
    if (symmetric) {
      RedProfile(X, a1, a2, true);
    } else {
      RedProfile(X, b1, a2, true);
    }
    // The upper wall. Its outer and inner curves are drawn a second time because the hatch needs
    // its own closed contour.
    RedHatch(r.hatchAngle, r.hatchStep);
    RedSeg(0, R1, 0, a1);
    RedSeg(L, r2, L, a2);
    RedProfile(X, R1, r2, false);
    RedProfile(X, a1, a2, false);
    dt::EndObj();
    RedHatch(r.hatchAngle, r.hatchStep);
    if (symmetric) {
      RedSeg(0, -R1, 0, -a1);
      RedSeg(L, -r2, L, -a2);
      RedProfile(X, R1, r2, true);
      RedProfile(X, a1, a2, true);
    } else {
      // The lower wall of the eccentric reducer is closed by the straight bottom line instead of
      // an outer curve.
      RedSeg(0, -r2, 0, -b1);
      RedSeg(L, -r2, L, -a2);
      RedProfile(X, b1, a2, true);
      RedSeg(L, -r2, 0, -r2);
    }
    dt::EndObj();
  }
  // The large end's centre above the small end's axis: 50 - 30 = 20 for 100 and 60, halfway
  // between 70 and -30.
  const double centre = r.dnLarge / 2.0 - r.dnSmall / 2.0;
  if (marks) RedMarks(L, symmetric ? 0 : centre, 0);
  if (GetAxis()) RedAxis(L, symmetric, symmetric ? 0 : centre, 0);
}

// The origin is the small end's centre, as in the main view. The large circle of an eccentric
// reducer moves up by R - r, so both circles touch at y = -r.
void CReducer::DrawSide(bool marks) {
  const double R = rec_.dnLarge / 2.0, r = rec_.dnSmall / 2.0;
  const bool concentric = !Eccentric();
  const double yL = concentric ? 0 : R - r;
  if (GetAxis()) {
    const double a = concentric ? R + kRedAxisOver : r + kRedAxisOver;
    dt::LineSeg(-a, 0, a, 0, dt::kStyleAxis);
    dt::LineSeg(0, -a, 0, concentric ? R + kRedAxisOver : 2 * R - r + kRedAxisOver, dt::kStyleAxis);
    // The shifted large circle needs a horizontal centre line of its own; the vertical one serves
    // both circles.
    if (!concentric) dt::LineSeg(-(R + kRedAxisOver), R - r, R + kRedAxisOver, R - r, dt::kStyleAxis);
  }
  dt::Circle(0, yL, R, kRedMain);
  dt::Circle(0, 0, r, kRedMain);
  dt::Circle(0, 0, r - rec_.s1, kRedMain);
  if (marks) dt::Point(0, 0, kRedMark);
}

// --- 2001

void CReducer_01::DrawMain(bool cut, bool marks) {
  const Reducer01Params& r = rec_;
  // Here y = 0 is the centre of the d1 end at x = 0, whereas CReducer measures from the end at x =
  // L. Each end has its own wall, s1 and s2.
  const double L = r.l, R1 = r.d1 / 2.0, R2 = r.d2 / 2.0, a1 = R1 - r.s1, a2 = R2 - r.s2;
  const double X[6] = {0, 3, 6, L - 6, L - 3, L};
  const bool symmetric = !Eccentric() || GetView() == 2;
  const double c = R2 - R1;  // the small end's centre in the eccentric outline
  // Marks and axis come first because both branches below return early when there is no cut.
  if (marks) RedMarks(L, 0, symmetric ? 0 : c);
  if (GetAxis()) RedAxis(L, symmetric, 0, symmetric ? 0 : c);
  if (symmetric) {
    RedSeg(0, R1, 0, -R1);
    RedSeg(L, R2, L, -R2);
    RedProfile(X, R1, R2, false);
    RedProfile(X, R1, R2, true);
    if (!cut) return;
    RedProfile(X, a1, a2, false);
    RedProfile(X, a1, a2, true);
    RedHatch(r.hatchAngle, r.hatchStep);
    RedSeg(0, a1, 0, R1);
    RedProfile(X, R1, R2, false);
    RedSeg(L, R2, L, a2);
    RedProfile(X, a1, a2, false);
    dt::EndObj();
    RedHatch(r.hatchAngle, r.hatchStep);
    RedSeg(0, -a1, 0, -R1);
    RedProfile(X, R1, R2, true);
    RedSeg(L, -R2, L, -a2);
    RedProfile(X, a1, a2, true);
    dt::EndObj();
    return;
  }
  // The top of the d2 end when the bottoms of both ends lie at -R1. With d1 100 and d2 60, c is
  // -20 and top is 10, so that end runs from -50 to 10.
  const double top = 2 * R2 - R1;
  RedSeg(0, R1, 0, -R1);
  RedSeg(L, -R1, L, top);
  RedProfile(X, R1, top, false);
  RedSeg(L, -R1, 0, -R1);
  if (!cut) return;
  // The inner curves follow the shifted centre c. With walls of 5 in the same example they end at
  // 5 and -45, one wall inside 10 and -50.
  RedProfile(X, a1, c + a2, false);
  RedProfile(X, -a1, c - a2, false);
  RedHatch(r.hatchAngle, r.hatchStep);
  RedSeg(0, a1, 0, R1);
  RedProfile(X, R1, top, false);
  RedSeg(L, top, L, c + a2);
  RedProfile(X, a1, c + a2, false);
  dt::EndObj();
  // The bottom outline is straight, so this contour closes with a segment along -R1.
  RedHatch(r.hatchAngle, r.hatchStep);
  RedSeg(0, -R1, 0, -a1);
  RedProfile(X, -a1, c - a2, false);
  RedSeg(L, c - a2, L, -R1);
  RedSeg(L, -R1, 0, -R1);
  dt::EndObj();
}

void CReducer_01::DrawSide(bool marks) {
  const double R1 = rec_.d1 / 2.0, R2 = rec_.d2 / 2.0;
  const bool concentric = !Eccentric();
  const double yS = concentric ? 0 : R2 - R1;
  if (GetAxis()) {
    const double a = concentric ? R1 + kRedAxisOver : R2 + kRedAxisOver;
    dt::LineSeg(-a, yS, a, yS, dt::kStyleAxis);
    if (concentric) {
      dt::LineSeg(0, R1 + kRedAxisOver, 0, -(R1 + kRedAxisOver), dt::kStyleAxis);
    } else {
      dt::LineSeg(0, 2 * R2 - R1 + kRedAxisOver, 0, -R1 - kRedAxisOver, dt::kStyleAxis);
    }
  }
  dt::Circle(0, 0, R1, kRedMain);
  dt::Circle(0, yS, R2, kRedMain);
  dt::Circle(0, yS, R2 - rec_.s2, kRedMain);
  if (!marks) return;
  dt::Point(0, 0, kRedMark);
  // Concentric ends share one centre, so a single unnumbered point is enough. Eccentric ones get a
  // second point and the numbers that tell them apart.
  if (concentric) return;
  dt::Text(-5, 0, 0, kRed01MarkHeight, 0, 0, "1");
  dt::Point(0, R2 - R1, kRedMark);
  dt::Text(5, R2 - R1, 0, kRed01MarkHeight, 0, 0, "2");
}

}  // namespace valvia
