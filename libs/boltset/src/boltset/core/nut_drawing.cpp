// The nut in its own coordinates: axis along x, the nut between x = 0 and x = H; s = +1 draws the
// upper half, -1 the lower.

#include <cmath>

#include "boltset/core/nut.h"
#include "boltset/core/standards_table.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace boltset {
namespace {

constexpr double kNutCos30 = 0.86602540378443865;
constexpr double kNutSin30 = 0.5;
constexpr double kNutTan30 = 0.57735026918962576;

// Lengths derived from a NutPart. Draw and DrawOutline both use them, so the full picture and the
// outline agree in size.
struct NutShape {
  double d, p, s, D, H;
  double e, c, k, h, rho, k2, r, t, u;
};

// For s = 36, D = 34 and H = 19 the corner width e is 41.57, the end face circle c is 30.6 and the
// chamfer depth k is 3.17, which is the 30 degree slope from c / 2 up to e / 2.
NutShape ShapeOf(const NutPart& part) {
  NutShape n{};
  n.d = part.d;
  n.p = part.pitch;
  n.s = part.s;
  n.D = part.circle;
  n.H = part.height;
  n.e = n.s / kNutCos30;
  n.c = 0.9 * n.D;
  n.k = kNutTan30 * (n.e - n.c) / 2;
  n.h = kNutSin30 * n.e / 2;
  // Radius of an arc centred on the axis that passes through (0, 0) and (k, h), from (k - rho)^2 +
  // h^2 = rho^2. With h = 10.39 and k = 3.17 it is about 18.6. A zero k would divide by zero, so
  // rho becomes 0 and DrawFrontHalf leaves these arcs out.
  n.rho = n.k != 0 ? (n.h * n.h + n.k * n.k) / (2 * n.k) : 0;
  n.k2 = kNutTan30 * (n.D - 0.9 * n.s) / 2;
  // Minor radius of the thread: d = 24 and pitch 3 give 10.38.
  n.r = (n.d - 1.08253 * n.p) / 2;
  n.t = SizeByPitch(n.p);
  // Radius at which the bore chamfer meets the end face. A depth t of 2 adds 3.46 to the minor
  // radius 10.38 and gives 13.84.
  n.u = n.t / kNutTan30 + n.r;
  return n;
}

void FrontOutlineLines(const NutShape& n, int s) {
  dt::LineSeg(0, 0, 0, s * n.c / 2, dt::kStyleMain);
  dt::LineSeg(0, s * n.c / 2, n.k, s * n.e / 2, dt::kStyleMain);
  dt::LineSeg(n.k, s * n.e / 2, n.H - n.k, s * n.e / 2, dt::kStyleMain);
  dt::LineSeg(n.H - n.k, s * n.e / 2, n.H, s * n.c / 2, dt::kStyleMain);
  dt::LineSeg(n.H, s * n.c / 2, n.H, 0, dt::kStyleMain);
}

void Hexagon(const NutShape& n) {
  // The flats stand at x = -a and x = a and two corners lie on the y axis. The first point is
  // repeated at the end so that six segments close the figure.
  const double a = n.s / 2, R = a / kNutCos30;
  const dt::MathPoint pts[] = {{-a, R / 2}, {0, R}, {a, R / 2}, {a, -R / 2}, {0, -R}, {-a, -R / 2}, {-a, R / 2}};
  for (int i = 0; i + 1 < 7; ++i) dt::LineSeg(pts[i].x, pts[i].y, pts[i + 1].x, pts[i + 1].y, dt::kStyleMain);
}

}  // namespace

bool TGayka::AxisWanted() const { return Common().drawAxis != 0 && Common().innerPart == 0; }

void TGayka::DrawAxisLine() {
  if (AxisWanted()) dt::LineSeg(-3, 0, Part().height + 3, 0, dt::kStyleAxis);
}

// Inside an assembly the section is drawn, and stays, as the front view.
void TGayka::ResolveSectionView() {
  if (View() == kViewSection && Common().innerPart != 0) Common().view = kViewMain;
}

// The whole nut becomes one macro inside a group, and MacroHandle is taken from the EndObj that
// closes that macro. A view outside the listed ones yields a macro with no lines.
void TGayka::Draw(dt::reference& group) {
  group = dt::NewGroup(1);
  dt::Macro(0);
  ResolveSectionView();
  switch (View()) {
    case kViewMain:
      DrawFrontHalf(1);
      DrawFrontHalf(-1);
      break;
    case kViewSide:
      DrawSideHalf(1);
      DrawSideHalf(-1);
      break;
    case kViewTop:
    case kViewAlong:
      DrawTopView();
      break;
    case kViewSection:
      // The cut half lies below the axis and the outside view above it. The axis line comes from
      // DrawFrontHalf(1), since halves with s = -1 leave it out.
      DrawSectionHalf(-1);
      DrawFrontHalf(1);
      break;
    default:
      break;
  }
  MacroHandle = dt::EndObj();
  dt::EndGroup();
}

void TGayka::DrawFrontHalf(int s) {
  const NutShape n = ShapeOf(Part());
  FrontOutlineLines(n, s);
  // The height h equals e / 4, where the middle face meets an outer one.
  dt::LineSeg(n.k, s * n.h, n.H - n.k, s * n.h, dt::kStyleMain);
  if (n.k != 0) {
    // Each half draws half of the middle face's curve, and the two meet on the axis. The direction
    // follows s because the lower half is a mirror image, and it is reversed again at the far end.
    dt::ArcByPoint(n.rho, 0, n.rho, 0, 0, n.k, s * n.h, -s, dt::kStyleMain);
    dt::ArcByPoint(n.H - n.rho, 0, n.rho, n.H, 0, n.H - n.k, s * n.h, s, dt::kStyleMain);
  }
  // The outer face's curve starts halfway along the chamfer, touches the end plane at 3e / 8,
  // midway between the edge at e / 4 and the corner at e / 2, and ends on the edge. For e = 41.57
  // it touches at 15.59, between 10.39 and 20.78.
  dt::ArcBy3Points(n.k / 2, s * (n.e + n.c) / 4, 0, s * 3 * n.e / 8, n.k, s * n.h, dt::kStyleMain);
  dt::ArcBy3Points(n.H - n.k / 2, s * (n.e + n.c) / 4, n.H, s * 3 * n.e / 8, n.H - n.k, s * n.h, dt::kStyleMain);
  if (s > 0) DrawAxisLine();
}

// The parameter s is the sign of the half, while n.s is the width across flats. Two faces show in
// this view and meet on the axis; each half draws one, with its curve touching the end plane at
// n.s / 4, the middle of that face.
void TGayka::DrawSideHalf(int s) {
  const NutShape n = ShapeOf(Part());
  dt::LineSeg(0, 0, 0, 0.45 * s * n.s, dt::kStyleMain);
  dt::LineSeg(0, 0.45 * s * n.s, n.k2, s * n.s / 2, dt::kStyleMain);
  dt::ArcBy3Points(n.k2, s * n.s / 2, 0, s * n.s / 4, n.k2, 0, dt::kStyleMain);
  dt::LineSeg(n.k2, s * n.s / 2, n.H - n.k2, s * n.s / 2, dt::kStyleMain);
  dt::LineSeg(n.H - n.k2, s * n.s / 2, n.H, 0.45 * s * n.s, dt::kStyleMain);
  dt::ArcBy3Points(n.H - n.k2, s * n.s / 2, n.H, s * n.s / 4, n.H - n.k2, 0, dt::kStyleMain);
  dt::LineSeg(n.H, 0.45 * s * n.s, n.H, 0, dt::kStyleMain);
  dt::LineSeg(n.k2, 0, n.H - n.k2, 0, dt::kStyleMain);
  if (s > 0) DrawAxisLine();
}

void TGayka::DrawTopView() {
  const NutShape n = ShapeOf(Part());
  Hexagon(n);
  dt::Circle(0, 0, 0.45 * n.s, dt::kStyleMain);
  dt::Circle(0, 0, (n.d - 1.08 * n.p) / 2, dt::kStyleMain);
  const double r = n.d / 2;
  // The thin thread circle runs counterclockwise from 75 to 345 degrees, which leaves a quarter of
  // it open.
  dt::ArcByPoint(0, 0, r, r * dt::SinD(15), r * dt::CosD(15), r * dt::CosD(15), -r * dt::SinD(15), 1, dt::kStyleThin);
  if (AxisWanted()) {
    // The centre lines overhang the hexagon by 3, or by 1 when the corner radius is under 6: a
    // width of 10 has R = 5.77 and gets 1.
    const double a = n.s / 2, R = a / kNutCos30, m = R >= 6.0 ? 3.0 : 1.0;
    dt::LineSeg(-a - m, 0, a + m, 0, dt::kStyleAxis);
    dt::LineSeg(0, -R - m, 0, R + m, dt::kStyleAxis);
  }
}

void TGayka::DrawSectionHalf(int s) {
  const NutShape n = ShapeOf(Part());
  const NutPart& p = Part();
  FrontOutlineLines(n, s);
  dt::LineSeg(0, s * n.u, n.t, s * n.r, dt::kStyleMain);
  dt::LineSeg(n.H, s * n.u, n.H - n.t, s * n.r, dt::kStyleMain);
  dt::LineSeg(n.t, s * n.r, n.H - n.t, s * n.r, dt::kStyleMain);
  dt::LineSeg(n.t, s * n.r, n.t, 0, dt::kStyleMain);
  dt::LineSeg(n.H - n.t, s * n.r, n.H - n.t, 0, dt::kStyleMain);
  // The segments up to EndObj bound the hatched metal between the outer outline and the bore. They
  // repeat coordinates of the visible lines, so a change to the shape has to be made in both
  // places. EndObj belongs to a successful Hatch and stays inside the condition.
  if (dt::Hatch(0, p.hatchAngle, p.hatchStep, 0, 0, 0)) {
    dt::LineSeg(0, s * n.u, 0, s * n.c / 2, dt::kStyleMain);
    dt::LineSeg(0, s * n.c / 2, n.k, s * n.e / 2, dt::kStyleMain);
    dt::LineSeg(n.k, s * n.e / 2, n.H - n.k, s * n.e / 2, dt::kStyleMain);
    dt::LineSeg(n.H - n.k, s * n.e / 2, n.H, s * n.c / 2, dt::kStyleMain);
    dt::LineSeg(n.H, s * n.u, n.H, s * n.c / 2, dt::kStyleMain);
    dt::LineSeg(0, s * n.u, n.t, s * n.r, dt::kStyleMain);
    dt::LineSeg(n.H, s * n.u, n.H - n.t, s * n.r, dt::kStyleMain);
    dt::LineSeg(n.t, s * n.r, n.H - n.t, s * n.r, dt::kStyleMain);
    dt::EndObj();
  }
  dt::MathPoint p1{}, p2{};
  // The thin thread line at d / 2 runs from one bore chamfer to the other. With d = 24, r = 10.38,
  // u = 13.84, t = 2 and H = 19 it spans x = 1.06 to 17.94. If either chamfer does not reach d /
  // 2, no line is drawn.
  const bool hit1 = dt::IntersectSegSeg(0, s * n.u, n.t, s * n.r, 0, s * n.d / 2, n.H, s * n.d / 2, p1);
  const bool hit2 = dt::IntersectSegSeg(n.H, s * n.u, n.H - n.t, s * n.r, 0, s * n.d / 2, n.H, s * n.d / 2, p2);
  if (hit1 && hit2) dt::LineSeg(p1.x, p1.y, p2.x, p2.y, dt::kStyleThin);
  if (s > 0) DrawAxisLine();
}

// Draws the silhouette without bore, face edges, hatching or axis, so a section has the same
// outline as the front view. MacroHandle is overwritten here just as in Draw.
void TGayka::DrawOutline(dt::reference& object) {
  object = dt::NewGroup(1);
  dt::Macro(0);
  ResolveSectionView();
  const NutShape n = ShapeOf(Part());
  switch (View()) {
    case kViewMain:
    case kViewSection:
      FrontOutlineLines(n, 1);
      FrontOutlineLines(n, -1);
      break;
    case kViewSide:
      for (int s : {1, -1}) {
        dt::LineSeg(0, 0, 0, 0.45 * s * n.s, dt::kStyleMain);
        dt::LineSeg(0, 0.45 * s * n.s, n.k2, s * n.s / 2, dt::kStyleMain);
        dt::LineSeg(n.k2, s * n.s / 2, n.H - n.k2, s * n.s / 2, dt::kStyleMain);
        dt::LineSeg(n.H - n.k2, s * n.s / 2, n.H, 0.45 * s * n.s, dt::kStyleMain);
        dt::LineSeg(n.H, 0.45 * s * n.s, n.H, 0, dt::kStyleMain);
      }
      break;
    case kViewTop:
    case kViewAlong:
      Hexagon(n);
      break;
    default:
      break;
  }
  MacroHandle = dt::EndObj();
  dt::EndGroup();
}

}  // namespace boltset
