/*
 * Draws one branch in three projections from the entered sizes: across against height in the main
 * view, seen from above in the top view, and from the plane of symmetry in the left view. Each
 * view first has ViewData turn the branch parameters into the same set of half sizes, wall angles
 * and wall offsets, and then emits lines and arcs straight to the host. Hidden parts are not left
 * to the host: each view finds where the curves cross or touch and picks the stretches and line
 * styles itself. The top view is symmetric about y = 0 and the left view about x = 0, so one side
 * is computed and the other drawn as its mirror image. Sheet millimetres are divided by sigma
 * wherever they are added to model lengths.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "rizizi/base/annotation_helpers.h"
#include "rizizi/base/development_view_helpers.h"
#include "rizizi/base/dimension_helpers.h"
#include "rizizi/base/ellipse_helpers.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "rizizi/tee2/tee_t2.h"
#include "rizizi/tee2/tee_t2_dims.h"

// The main, top and left views of a branch of the tee of type 2, drawn with the entered sizes. The wall
// is shown by inner contours whose visible stretches come from the crossings of the curves.

namespace rizizi {
namespace {

void T2ViewLine(dt::MathPoint a, dt::MathPoint b, int style) { dt::LineSeg(a.x, a.y, b.x, b.y, style); }
dt::MathPoint T2ViewMirror(dt::MathPoint q) { return {q.x, -q.y}; }  // about the across axis

// What the three views share.
struct BranchViewData {
  // p and q are half of the outlet size w laid on the across and height axes. The outlet's inner
  // end is therefore (X1 - p, Y1 + q) and its outer end (X1 + p, Y1 - q); w = 200 and C = 30 give
  // p = 86.6 and q = 50.
  double R, S, w, p, q, X1, Y1, C, sigma;
  // aIn is the slope of the inner generator, from (0, R) to the outlet's inner end, and aOut that
  // of the outer one, from (R, 0) to the outer end. tOut is the wall measured horizontally, while
  // uIn, uOut and cIn are parts of the wall's normal: S = 10 and aOut = 60 give tOut = 11.55 and
  // uOut = 8.66.
  double aIn, aOut, tIn, tOut, uIn, uOut, cIn;
};

BranchViewData ViewData(const TeeBranchParam& b, double D, double scale) {
  BranchViewData v{};
  v.R = D / 2;
  v.S = b.S;
  v.w = b.round ? b.d1 : b.B;
  v.C = b.C;
  v.p = v.w / 2 * dt::CosD(b.C);
  v.q = v.w / 2 * dt::SinD(b.C);
  v.X1 = b.X1;
  v.Y1 = b.Y1;
  v.sigma = DivisibleScale(scale);
  // Both angles need p and q, so these are set first; the wall offsets in turn need the angles.
  // The two divisions require an inner generator that is not vertical and an outer one that is not
  // horizontal.
  v.aIn = dt::AngleOf(0, v.R, v.X1 - v.p, v.Y1 + v.q);
  v.aOut = dt::AngleOf(v.R, 0, v.X1 + v.p, v.Y1 - v.q);
  v.tIn = v.S / dt::CosD(v.aIn);
  v.tOut = v.S / dt::SinD(v.aOut);
  v.uIn = v.S * dt::SinD(v.aIn);
  v.uOut = v.S * dt::SinD(v.aOut);
  v.cIn = v.S * dt::CosD(v.aIn);
  return v;
}

// The text of a reference dimension: the host's value with the suffix "*".
dt::DimText ReferenceText(const dt::TextItemFont& style, const std::string& format) {
  dt::DimText text = BuildDimText(style, 0, 0, nullptr, false, false, false, format);
  dt::TextItem star;
  star.text = "*";
  star.font = style;
  text.suffix.push_back(star);
  return text;
}

// A reference radial dimension: the host's radius with the suffix "*".
void ReferenceRadius(dt::MathPoint centre, double radius, double angle) {
  std::string format;
  dt::TextItemFont style{};
  GetDimFormat(format, style);
  dt::RadDimParam param;
  param.centre = centre;
  param.radius = radius;
  param.angle = angle;
  param.font = style;
  param.text = ReferenceText(style, format);
  dt::RadDimension(param);
}

// The crossing with the largest y among those of the two ellipses on one side (x of the point's
// direction from the first ellipse's centre), when there is one above the across axis.
std::optional<dt::MathPoint> UpperCrossing(const AxisEllipse& a, const AxisEllipse& b, bool rightHalf) {
  std::optional<dt::MathPoint> best;
  for (const auto& q : CrossEllipses(a, b)) {
    // Points on the axis itself count as no crossing, with a tolerance for rounding. The top
    // view's callers draw the lower crossing as the mirror image of the upper one.
    if (q.y <= 1e-9) continue;
    // A crossing straight above the centre of the first ellipse belongs to the right half.
    if (rightHalf != (q.x >= a.c.x)) continue;
    if (!best || q.y > best->y) best = q;
  }
  return best;
}

// The direction of a point from a centre, folded into (-180, 180].
double Direction(dt::MathPoint c, dt::MathPoint q) {
  // The folding lets callers get a mirrored point by changing the sign: 320 degrees becomes -40,
  // the mirror image of 40.
  const double a = dt::AngleOf(c.x, c.y, q.x, q.y);
  return a > 180 ? a - 360 : a;
}

// Half of an ellipse from 90 to -90 degrees (the right half clockwise, the left one counter-clockwise),
// without the stretch through its middle when it crosses `cut`.
std::optional<dt::MathPoint> DrawHalf(const AxisEllipse& half, bool right, const AxisEllipse& cut) {
  // The end angle 270 is the same point as -90, and the sense decides which side the arc passes.
  // With a crossing at 40 on the right half the arcs run from 90 to 40 and from -40 to -90; at 140
  // on the left half they run from 90 to 140 and from -140 to -90. The crossing is returned so
  // that the caller knows which stretches were left out.
  const int sense = right ? -1 : 1;
  const std::optional<dt::MathPoint> meet = UpperCrossing(half, cut, right);
  if (!meet) {
    DrawEllipseArc(half, 90, 270, sense, dt::kStyleMain);
    return std::nullopt;
  }
  const double g = Direction(half.c, *meet);
  DrawEllipseArc(half, 90, g, sense, dt::kStyleMain);
  DrawEllipseArc(half, -g, 270, sense, dt::kStyleMain);
  return meet;
}

}  // namespace

// The branch is seen square to the plane y = 0, so the round and the rectangular outlet both
// appear as one straight edge and differ only in the fold lines, the diameter sign and the
// outlet's axis.
void CTeeT2::DrawMainView(const TeeBranchParam& b) {
  const BranchViewData v = ViewData(b, p.D, scale);
  const double s = v.sigma;
  const dt::MathPoint inner{v.X1 - v.p, v.Y1 + v.q}, outer{v.X1 + v.p, v.Y1 - v.q};
  dt::LineSeg(0, 0, 0, v.R, dt::kStyleMain);
  dt::LineSeg(0, 0, v.R, 0, dt::kStyleMain);
  T2ViewLine({0, v.R}, inner, dt::kStyleMain);
  T2ViewLine({v.R, 0}, outer, dt::kStyleMain);
  T2ViewLine(inner, outer, dt::kStyleMain);
  if (!b.round) {
    // The inlet corner, where the main circle meets the seam, projects onto the origin. These are
    // the folds of the flat side face running from it to the two outlet corners.
    T2ViewLine({0, 0}, inner, dt::kStyleThin);
    T2ViewLine({0, 0}, outer, dt::kStyleThin);
  }
  // The seam continues behind the inner generator: a short line and the mark of the section.
  const double back = v.aIn + 180;
  // Going back along the generator by S * tan(aIn) reaches the point square to where the wall's
  // inner face meets x = 0. The 20 and 25 sheet millimetres count from there, so the mark clears
  // the wall and the line runs 5 past it.
  const double extra = v.S * dt::TanD(v.aIn);
  const dt::MathPoint end = dt::MovePoint(0, v.R, back, 25 / s + extra);
  dt::LineSeg(0, v.R, end.x, end.y, dt::kStyleThin);
  const dt::MathPoint mark = dt::MovePoint(0, v.R, back, 20 / s + extra);
  DrawMark52(mark.x, mark.y, v.aIn + 90);

  TeeLinearDim x1;
  x1.reference = true;
  x1.orientation = 0;
  x1.p1 = {v.X1, v.Y1};
  x1.p2 = {0, 0};
  x1.offset = {0, -10};
  x1.base = 2;
  x1.sigma = s;
  DrawTeeLinearDim(x1);
  // The copy keeps the reference mark, the scale and the count from point 2, which is now the
  // outlet's centre.
  TeeLinearDim y1 = x1;
  y1.orientation = 1;
  y1.p1 = {v.R, 0};
  y1.p2 = {v.X1, v.Y1};
  // The outlet reaches p beyond its centre, so s * p + 10 leaves 10 sheet millimetres clear of its
  // outer end.
  y1.offset = {s * v.p + 10, 0};
  DrawTeeLinearDim(y1);
  TeeLinearDim size = x1;
  size.orientation = 2;
  size.p1 = inner;
  size.p2 = outer;
  // The outlet edge falls at the angle -C, so 90 - C is square to it and points away from the
  // branch.
  size.offset = {10 * dt::CosD(90 - v.C), 10 * dt::SinD(90 - v.C)};
  size.base = 1;
  size.sign = b.round ? 1 : 0;
  DrawTeeLinearDim(size);
  {
    std::string format;
    dt::TextItemFont style{};
    GetDimFormat(format, style);
    dt::AngDimParam angle;
    // The angle opens at the outlet's centre, between the edge towards the inner end and the
    // horizontal towards the seam. At radius s * X1 + 10 the arc meets that horizontal 10 sheet
    // millimetres beyond the seam.
    angle.centre = {v.X1, v.Y1};
    angle.ang1 = 180 - v.C;
    angle.ang2 = 180;
    angle.p1 = dt::MovePoint(v.X1, v.Y1, angle.ang1, v.X1);
    angle.p2 = dt::MovePoint(v.X1, v.Y1, angle.ang2, v.X1);
    angle.radius = s * v.X1 + 10;
    angle.direction = 1;
    angle.font = style;
    angle.text = ReferenceText(style, format);
    // A narrow angle has its text placed differently, and a level outlet (C = 0) has no angle to
    // show.
    if (v.C <= 25) angle.arrows.textPlacement = 1;
    if (v.C > 0) dt::AngDimension(angle);
  }
  dt::LineSeg(v.X1, v.Y1 + 2 / s, v.X1, -2 / s, dt::kStyleAxis);
  if (b.round) {
    const double sc = dt::SinD(v.C), cc = dt::CosD(v.C);
    dt::LineSeg(v.X1 - 2 * sc / s, v.Y1 - 2 * cc / s, v.X1 + 2 * sc / s, v.Y1 + 2 * cc / s, dt::kStyleAxis);
  }
}

// The surface is seen from above with the seam on x = 0. The part of the main circle under the
// branch is drawn hidden, and the inner contour of the main section shows only where the outlet
// opening uncovers it.
void CTeeT2::DrawTopView(const TeeBranchParam& b) {
  const BranchViewData v = ViewData(b, p.D, scale);
  const double s = v.sigma, R = v.R;
  dt::LineSeg(0, -R, 0, R, dt::kStyleMain);
  // At the main circle's level the wall is S thick at the seam but tOut thick at the outer
  // generator, so the inner contour is an ellipse. It becomes a circle of radius R - S when that
  // generator is vertical.
  const AxisEllipse inside{{0, 0}, R - v.tOut, R - v.S};
  if (b.round) {
    const double h = b.d1 / 2;
    const AxisEllipse Eo{{v.X1, 0}, v.p, h};
    // The first and third points start at the ends of the half circle because EllipseTangents
    // leaves the array alone when it finds nothing. The arc below then covers the whole half in
    // the main style.
    dt::MathPoint out[8] = {{0, R}, {}, {0, -R}, {}, {}, {}, {}, {}};
    const bool tangents = EllipseTangents(R, R, v.p, h, v.X1, out, false) == 2;
    if (tangents) {
      if (out[0].x > 0) {
        dt::ArcByPoint(0, 0, R, 0, R, out[0].x, out[0].y, -1, dt::kStyleMain);
        dt::ArcByPoint(0, 0, R, 0, -R, out[0].x, -out[0].y, 1, dt::kStyleMain);
      } else {
        // A tangent point at or beyond the seam is not on this branch's half of the circle, so the
        // outline starts at the seam's end instead.
        out[0] = {0, R};
        out[2] = {0, -R};
      }
      T2ViewLine(out[0], out[1], dt::kStyleMain);
      T2ViewLine(out[2], out[3], dt::kStyleMain);
    }
    dt::ArcByPoint(0, 0, R, out[0].x, out[0].y, out[0].x, -out[0].y, -1,
                   tangents ? dt::kStyleHidden : dt::kStyleMain);
    if (Eo.Valid()) DrawEllipseArc(Eo, 0, 360, 1, dt::kStyleMain);
    // The two halves of the outlet's inner edge differ because the wall leans differently at the
    // outer and inner generators. Each half loses the stretch that falls outside the outlet's own
    // ellipse.
    const AxisEllipse outerHalf{{v.X1, 0}, v.p - v.uOut, h - v.S};
    const AxisEllipse innerHalf{{v.X1, 0}, v.p - v.uIn, h - v.S};
    const auto outerMeet = DrawHalf(outerHalf, true, Eo);
    const auto innerMeet = DrawHalf(innerHalf, false, Eo);
    // The main section's inner contour, seen through the outlet where nothing covers it.
    auto upperOn = [&](const AxisEllipse& half, bool right, const std::optional<dt::MathPoint>& meet) {
      std::optional<dt::MathPoint> best;
      for (const auto& q : CrossEllipses(inside, half)) {
        // Only crossings on this branch's side of the seam, above the axis and on the requested
        // half can bound the visible contour.
        if (q.x < 0 || q.y <= 1e-9 || right != (q.x >= half.c.x)) continue;
        // A split half keeps only its stretches beyond the meeting point.
        if (meet && q.y < meet->y) continue;
        if (!best || q.y > best->y) best = q;
      }
      return best;
    };
    const auto ti = upperOn(innerHalf, false, innerMeet);
    auto to = upperOn(outerHalf, true, outerMeet);
    // When the contour meets neither half of the inner edge, its crossing with the outlet's outer
    // edge can still bound it.
    if (!ti && !to) to = UpperCrossing(inside, Eo, true);
    if (ti && to) {
      // Angles fall clockwise from the inner half to the outer half: crossings at 70 and 30 give
      // the arcs 70 to 30 and -30 to -70. With one crossing only, a single arc runs from it
      // through the axis to its mirror image.
      const double gi = Direction({0, 0}, *ti), go = Direction({0, 0}, *to);
      DrawEllipseArc(inside, gi, go, -1, dt::kStyleMain);
      DrawEllipseArc(inside, -go, -gi, -1, dt::kStyleMain);
    } else if (ti) {
      const double gi = Direction({0, 0}, *ti);
      DrawEllipseArc(inside, gi, -gi, -1, dt::kStyleMain);
    } else if (to) {
      const double go = Direction({0, 0}, *to);
      DrawEllipseArc(inside, go, -go, -1, dt::kStyleMain);
    } else {
      DrawEllipseArc(inside, 90, -90, -1, dt::kStyleHidden);
    }
    if (v.X1 + v.p < R) {
      dt::MathPoint both[8] = {};
      // The inner pair is written from index 4 on, and only a result of 4 says that it is there.
      if (EllipseTangents(R, R, v.p, h, v.X1, both, true) == 4) {
        T2ViewLine(both[4], both[5], dt::kStyleMain);
        T2ViewLine(both[6], both[7], dt::kStyleMain);
      }
    }
  } else {
    const double halfA = b.A / 2;
    const dt::MathPoint K{v.X1 + v.p, halfA};
    // xi, xo and h bound the opening inside the wall, with the wall's lean taken into account at
    // the inner and outer sides.
    const double xi = v.X1 - v.p + v.uIn, xo = v.X1 + v.p - v.uOut, h = halfA - v.S;
    T2ViewLine({v.X1 - v.p, -halfA}, {v.X1 + v.p, -halfA}, dt::kStyleMain);
    T2ViewLine({v.X1 + v.p, -halfA}, {v.X1 + v.p, halfA}, dt::kStyleMain);
    T2ViewLine({v.X1 + v.p, halfA}, {v.X1 - v.p, halfA}, dt::kStyleMain);
    T2ViewLine({v.X1 - v.p, halfA}, {v.X1 - v.p, -halfA}, dt::kStyleMain);
    T2ViewLine({xi, -h}, {xo, -h}, dt::kStyleMain);
    T2ViewLine({xo, -h}, {xo, h}, dt::kStyleMain);
    T2ViewLine({xo, h}, {xi, h}, dt::kStyleMain);
    T2ViewLine({xi, h}, {xi, -h}, dt::kStyleMain);
    // From above, the top of the seam lies at the origin and the inlet corners at (0, R) and (0,
    // -R). Each inner outlet corner gets a fold from both.
    for (const dt::MathPoint from : {dt::MathPoint{0, R}, dt::MathPoint{0, 0}}) T2ViewLine(from, {v.X1 - v.p, halfA}, dt::kStyleThin);
    for (const dt::MathPoint from : {dt::MathPoint{0, -R}, dt::MathPoint{0, 0}}) T2ViewLine(from, {v.X1 - v.p, -halfA}, dt::kStyleThin);
    // The inner surface seen through the opening.
    const auto touch = TangentPoints(inside, {xo, h});
    if (!touch.empty()) {
      // Of the tangents from the opening's outer corner the one touching further left is used. A
      // touch point beyond the seam is moved to x = 0, and y is then recomputed so that the point
      // stays on the contour.
      dt::MathPoint T = touch[0].x < touch.back().x ? touch[0] : touch.back();
      if (T.x < 0) T.x = 0;
      T.y = inside.b * std::sqrt(std::max(1 - T.x * T.x / (inside.a * inside.a), 0.0));
      dt::MathPoint I{};
      // Only the part from the opening's inner edge to the corner is visible; a tangent that
      // misses that edge draws nothing.
      if (dt::IntersectSegSeg(T.x, T.y, xo, h, xi, -h, xi, h, I)) {
        T2ViewLine(I, {xo, h}, dt::kStyleMain);
        T2ViewLine(T2ViewMirror(I), {xo, -h}, dt::kStyleMain);
      }
    }
    // The outline against the main circle.
    dt::MathPoint tan[2] = {};
    const int count = dt::TanLinePointCircle(K.x, K.y, 0, 0, R, tan);
    dt::MathPoint Tu{0, R}, Tr{0, R};
    if (count == 2) {
      const bool firstUpper = dt::AngleOf(0, 0, tan[0].x, tan[0].y) > dt::AngleOf(0, 0, tan[1].x, tan[1].y);
      Tu = firstUpper ? tan[0] : tan[1];
      Tr = firstUpper ? tan[1] : tan[0];
      if (Tu.x < 0.0001) Tu = {0, R};
    }
    const bool wide = halfA >= R, beyond = v.X1 + v.p >= R;
    auto arc = [&](dt::MathPoint a, dt::MathPoint c, int dir, int style) {
      dt::ArcByPoint(0, 0, R, a.x, a.y, c.x, c.y, dir, style);
    };
    // The cases follow how far the outlet's outer corner reaches. Past the circle in both
    // directions it covers the whole half. A corner within the circle covers none of it: with R =
    // 100, (60, 70) lies at 92.2. A corner such as (80, 80), at 113.1, pokes out between the two
    // tangent points, and only the arc between them is hidden.
    if (wide && beyond) {
      arc({0, R}, {0, -R}, -1, dt::kStyleHidden);
    } else if (wide) {
      arc({0, R}, Tr, -1, dt::kStyleHidden);
      arc({0, -R}, T2ViewMirror(Tr), 1, dt::kStyleHidden);
      arc(Tr, T2ViewMirror(Tr), -1, dt::kStyleMain);
      T2ViewLine(Tr, K, dt::kStyleMain);
      T2ViewLine(T2ViewMirror(Tr), T2ViewMirror(K), dt::kStyleMain);
    } else if (beyond) {
      arc({0, R}, Tu, -1, dt::kStyleMain);
      arc({0, -R}, T2ViewMirror(Tu), 1, dt::kStyleMain);
      arc(T2ViewMirror(Tu), Tu, 1, dt::kStyleHidden);
    } else if (std::hypot(v.X1 + v.p, halfA) <= R) {
      arc({0, R}, {0, -R}, -1, dt::kStyleMain);
    } else {
      arc({0, R}, Tu, -1, dt::kStyleMain);
      arc({0, -R}, T2ViewMirror(Tu), 1, dt::kStyleMain);
      arc(Tu, Tr, -1, dt::kStyleHidden);
      arc(T2ViewMirror(Tu), T2ViewMirror(Tr), 1, dt::kStyleHidden);
      arc(Tr, T2ViewMirror(Tr), -1, dt::kStyleMain);
      T2ViewLine(Tr, K, dt::kStyleMain);
      T2ViewLine(T2ViewMirror(Tr), T2ViewMirror(K), dt::kStyleMain);
    }
    dt::MathPoint crossing{};
    // A line crossing the outlet's inner side would run across the outlet itself, so it is left
    // out.
    if (!dt::IntersectSegSeg(Tu.x, Tu.y, K.x, K.y, v.X1 - v.p, -halfA, v.X1 - v.p, halfA, crossing)) {
      const int style = beyond ? dt::kStyleMain : dt::kStyleThin;
      T2ViewLine(Tu, K, style);
      T2ViewLine(T2ViewMirror(Tu), T2ViewMirror(K), style);
    }
    // The main section's inner contour seen through the opening: visible stretches only.
    if (xi < inside.a) {
      auto above = [&](double x) { return dt::MathPoint{x, inside.b * std::sqrt(std::max(1 - x * x / (inside.a * inside.a), 0.0))}; };
      // The contour enters the opening at the later of two edges, the inner side at thetaI or the
      // long side at thetaH, where 0 means the long side never cuts it. With both half axes 90, xi
      // = 20 and h = 60 give 77.2 and 41.8, so the arc starts at 41.8.
      const double thetaI = Direction({0, 0}, above(xi));
      double thetaH = 0;
      if (h <= inside.b) {
        const double x = inside.a * std::sqrt(std::max(1 - h * h / (inside.b * inside.b), 0.0));
        thetaH = Direction({0, 0}, {x, h});
      }
      const double theta1 = thetaH > 0 && thetaH < thetaI ? thetaH : thetaI;
      if (xo < inside.a) {
        const double thetaO = Direction({0, 0}, above(xo));
        // If the contour drops below the long side only after passing xo, it misses the opening
        // altogether. Otherwise, with xo = 80, the arc of the example ends at 27.3.
        if (!(thetaH > 0 && thetaH < thetaO)) {
          DrawEllipseArc(inside, theta1, thetaO, -1, dt::kStyleMain);
          DrawEllipseArc(inside, -thetaO, -theta1, -1, dt::kStyleMain);
        }
      } else {
        DrawEllipseArc(inside, theta1, -theta1, -1, dt::kStyleMain);
      }
    }
  }
  // The joint in the plane y = 0.
  if (b.E == 0) {
    // The joint on the outer side is seen inside the opening, and the larger x stops it where the
    // inner wall covers it. The joint on the inner side is seen from the seam's top across the
    // wall's edge.
    dt::LineSeg(v.X1 + v.p, 0, std::max(R - v.tOut, v.X1 - v.p + v.uIn), 0, dt::kStyleMain);
  } else {
    dt::LineSeg(0, 0, v.X1 - v.p + v.uIn, 0, dt::kStyleMain);
  }
  ReferenceRadius({0, 0}, R, 60);
  const double across = b.round ? b.d1 : b.A;
  dt::LineSeg(-2 / s, 0, v.X1, 0, dt::kStyleAxis);
  dt::LineSeg(v.X1, 0, std::max(v.X1 + v.p, R) + 2 / s, 0, dt::kStyleAxis);
  dt::LineSeg(v.X1, -across / 2 - 2 / s, v.X1, 0, dt::kStyleAxis);
  dt::LineSeg(v.X1, 0, v.X1, across / 2 + 2 / s, dt::kStyleAxis);
}

// Here x runs along the plane of symmetry and y is the height. The seam's contours are drawn
// first, since the outlet's edges are then clipped against them.
void CTeeT2::DrawLeftView(const TeeBranchParam& b) {
  const BranchViewData v = ViewData(b, p.D, scale);
  const double s = v.sigma, R = v.R, S = v.S;
  const double hIn = R - v.cIn;
  dt::ArcByPoint(0, 0, R, R, 0, -R, 0, 1, dt::kStyleMain);
  const AxisEllipse seamInner{{0, 0}, R - S, hIn};
  DrawEllipseArc(seamInner, 180, 0, -1, dt::kStyleMain);
  dt::LineSeg(R, 0, -R, 0, dt::kStyleMain);
  // Heights where the outlet edge meets the inner wall lines, in the main view's terms.
  const dt::MathPoint edge{v.X1, v.Y1};
  dt::MathPoint at{};
  // The outlet's edge line is cut with the inner face of each wall to get the heights of the
  // opening. Parallel lines have no crossing, so the outlet's own end height is used.
  const double zIn = dt::IntersectLinLin(edge.x, edge.y, 180 - v.C, 0, hIn, v.aIn, at) ? at.y : v.Y1 + v.q;
  const double zOut = dt::IntersectLinLin(edge.x, edge.y, 180 - v.C, R - v.tOut, 0, v.aOut, at) ? at.y : v.Y1 - v.q;
  if (b.round) {
    const double h = b.d1 / 2;
    // The opening's upper and lower halves share a centre and a width but differ in height,
    // because the wall leans differently at the two ends.
    const AxisEllipse Ui{{0, v.Y1}, h - S, zIn - v.Y1}, Li{{0, v.Y1}, h - S, v.Y1 - zOut};
    if (zIn <= R - S) {
      DrawEllipseArc(Ui, 0, 180, 1, dt::kStyleMain);
      DrawEllipseArc(Li, 180, 360, 1, dt::kStyleMain);
    } else if (const auto meet = UpperCrossing(Ui, seamInner, true)) {
      // The sides stay visible from the level of the centre up to the seam's inner contour; 180 -
      // g is the same crossing on the left.
      const double g = Direction(Ui.c, *meet);
      DrawEllipseArc(Ui, 0, g, 1, dt::kStyleMain);
      DrawEllipseArc(Ui, 180, 180 - g, -1, dt::kStyleMain);
      DrawEllipseArc(Li, 180, 360, 1, dt::kStyleMain);
    } else {
      // The upper half is out of sight here, so only the lower half can show. Its arc runs through
      // the bottom from the leftmost crossing to the rightmost one.
      std::vector<dt::MathPoint> lower;
      for (const auto& q : CrossEllipses(Li, seamInner)) {
        if (q.y <= v.Y1) lower.push_back(q);
      }
      if (lower.size() >= 2) {
        const auto [l, r] = std::minmax_element(lower.begin(), lower.end(), [](auto& a, auto& c) { return a.x < c.x; });
        DrawEllipseArc(Li, Direction(Li.c, *l), Direction(Li.c, *r), 1, dt::kStyleMain);
      }
    }
    // The outline: the common tangents of the seam circle and the outlet ellipse, the centres laid on
    // one axis and the points turned back by 90 degrees.
    dt::MathPoint out[8] = {};
    // With q = 0 the outlet is seen as a line and has no ellipse to touch.
    if (v.q > 0 && EllipseTangents(R, R, v.q, h, v.Y1, out, false) == 2) {
      dt::MathPoint t[4];
      for (int i = 0; i < 4; ++i) t[i] = {-out[i].y, out[i].x};
      // t[0], t[2] on the seam circle; t[1], t[3] on the outlet ellipse. The right one has x > 0.
      const int rightSeam = t[0].x > 0 ? 0 : 2, leftSeam = 2 - rightSeam;
      const AxisEllipse outlet{{0, v.Y1}, h, v.q};
      const double g = Direction(outlet.c, t[rightSeam + 1]);
      // The arc passes over the top between the tangent points; a right point at -20 gives an arc
      // from -20 to 200.
      DrawEllipseArc(outlet, g, 180 - g, 1, dt::kStyleMain);
      dt::MathPoint seamRight = t[rightSeam], seamLeft = t[leftSeam];
      // Only the upper half of the seam circle exists, so a touch point at or below its base moves
      // to the ends of the diameter.
      if (seamRight.y <= 0) {
        seamRight = {R, 0};
        seamLeft = {-R, 0};
      }
      T2ViewLine(seamRight, t[rightSeam + 1], dt::kStyleMain);
      T2ViewLine(seamLeft, t[leftSeam + 1], dt::kStyleMain);
    }
  } else {
    const double halfA = b.A / 2, top = v.Y1 + v.q, bottom = v.Y1 - v.q;
    bool edgeDrawn = true;
    if (top < R) {
      if (top < R && R * R - top * top > 0) {
        // m is half the circle's chord at the height of the outlet's top edge. With R = 100 and
        // top = 60 it is 80, so a half width of 90 shows 10 on each side, while one of 80 or less
        // shows nothing and also drops the tangents below.
        const double m = std::sqrt(R * R - top * top);
        if (halfA > m) {
          dt::LineSeg(-halfA, top, -m, top, dt::kStyleThin);
          dt::LineSeg(m, top, halfA, top, dt::kStyleThin);
        } else {
          edgeDrawn = false;
        }
      }
    } else {
      dt::LineSeg(-halfA, top, halfA, top, dt::kStyleMain);
      dt::LineSeg(-halfA, top, 0, R, dt::kStyleThin);
      dt::LineSeg(halfA, top, 0, R, dt::kStyleThin);
    }
    if (edgeDrawn && (halfA <= R || bottom > R)) {
      dt::MathPoint tan[2] = {};
      if (dt::TanLinePointCircle(-halfA, top, 0, 0, R, tan) == 2) {
        dt::MathPoint T = tan[0].y >= 0 ? tan[0] : tan[1];
        T = {std::trunc(T.x), std::trunc(T.y)};
        dt::LineSeg(-halfA, top, T.x, T.y, dt::kStyleMain);
        dt::LineSeg(halfA, top, -T.x, T.y, dt::kStyleMain);
      }
    }
    if (halfA > R) {
      for (const double sx : {-1.0, 1.0}) {
        dt::LineSeg(sx * halfA, bottom, sx * halfA, top, dt::kStyleMain);
        dt::LineSeg(sx * halfA, bottom, sx * R, 0, dt::kStyleMain);
        dt::LineSeg(sx * halfA, top, sx * R, 0, dt::kStyleThin);
      }
    }
    // The inner contour, half width k, against the seam's inner contour.
    const double k = halfA - S;
    // Half the width of the seam's inner contour at a height, with the full width kept at and
    // below the base.
    auto widthAt = [&](double z) {
      return z <= 0 ? seamInner.a : seamInner.a * std::sqrt(std::max(1 - z * z / (hIn * hIn), 0.0));
    };
    bool bottomWhole = false, topWhole = false;
    if (zOut <= hIn) {
      const double half = std::min(k, widthAt(zOut));
      // std::min returns k itself when the edge fits, so the exact comparison tells a whole edge
      // from a clipped one.
      bottomWhole = half == k;
      dt::LineSeg(-half, zOut, half, zOut, dt::kStyleMain);
    }
    if (zIn <= hIn) {
      const double half = std::min(k, widthAt(zIn));
      topWhole = half == k;
      dt::LineSeg(-half, zIn, half, zIn, dt::kStyleMain);
    }
    for (const double sx : {-1.0, 1.0}) {
      // The contour narrows upwards, so a top edge that fits means the lower one fits as well, and
      // the opening is drawn with both corners.
      if (topWhole) {
        dt::LineSeg(sx * k, zIn, sx * k, zOut, dt::kStyleMain);
        dt::LineSeg(sx * k, zIn, sx * (R - S), 0, dt::kStyleMain);
        dt::LineSeg(sx * k, zOut, sx * (R - S), 0, dt::kStyleMain);
        dt::LineSeg(sx * k, zIn, 0, hIn, dt::kStyleThin);
        dt::LineSeg(sx * k, zOut, 0, 0, dt::kStyleThin);
      } else if (bottomWhole && k < seamInner.a) {
        // The top corner is cut off, so the side ends where x = k meets the contour: k = 54 with
        // half axes 90 and hIn = 91 gives 72.8.
        const double vAt = hIn * std::sqrt(std::max(1 - k * k / (seamInner.a * seamInner.a), 0.0));
        dt::LineSeg(sx * k, vAt, sx * k, zOut, dt::kStyleMain);
        dt::LineSeg(sx * k, zOut, sx * (R - S), 0, dt::kStyleMain);
        dt::LineSeg(sx * k, zOut, 0, 0, dt::kStyleThin);
      } else {
        for (const dt::MathPoint to : {dt::MathPoint{sx * (R - S), 0}, dt::MathPoint{0, 0}}) {
          // The bottom corner lies outside the contour too, so each line starts at its crossing
          // with the contour instead of at the corner.
          const auto c = CrossLine(seamInner, {sx * k, zOut}, to);
          for (const auto& q : c) {
            if (q.y >= 0) dt::LineSeg(q.x, q.y, to.x, to.y, dt::kStyleThin);
          }
        }
      }
    }
  }
  if (b.E == 0) {
    // The joint on the outer side rises from the base to the opening's lower edge, but no higher
    // than the seam's inner contour.
    dt::LineSeg(0, 0, 0, std::min(zOut, hIn), dt::kStyleMain);
  } else if (v.Y1 + v.q < R) {
    dt::LineSeg(0, R, 0, zIn, dt::kStyleMain);
  } else {
    dt::LineSeg(0, hIn, 0, v.Y1 + v.q, dt::kStyleMain);
  }
  dt::LineSeg(0, -2 / s, 0, std::max(R, v.Y1 + v.q) + 2 / s, dt::kStyleAxis);
  ReferenceRadius({0, 0}, R, 120);
}

}  // namespace rizizi
