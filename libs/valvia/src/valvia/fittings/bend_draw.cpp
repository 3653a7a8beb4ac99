// Drawing the steep bend of the 1983 standard: outline, section and the two side views.
#include <cmath>

#include "valvia/fittings/bend.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kBendMain = dt::kStyleMain;
constexpr int kBendMark = 5;
constexpr double kBendOver = 2;

void BendArc(double r, double from) { dt::ArcByAngle(0, 0, r, from, 180, 1, kBendMain); }

}  // namespace

void DrawOtvodView(const OtvodParams& p, int view, bool axis) {
  // The bend centre is the origin: end 1 lies at 180 degrees, end 2 at theta. For A = 60 theta is
  // 120, so the arcs run between 120 and 180.
  const double R = p.l1, A = p.angle, h = p.di / 2.0, Ro = R + h, Ri = R - h, T = p.s, theta = 180 - A;
  const double ct = dt::CosD(theta), st = dt::SinD(theta);
  if (view == 0 || view == 1) {
    dt::LineSeg(-Ro, 0, -Ri, 0, kBendMain);
    dt::LineSeg(Ro * ct, Ro * st, Ri * ct, Ri * st, kBendMain);
    BendArc(Ro, theta);
    BendArc(Ri, theta);
    if (axis) {
      dt::ArcByAngle(0, 0, R, theta, 180, 1, dt::kStyleAxis);
      dt::LineSeg(-R, 0, -R, -kBendOver, dt::kStyleAxis);
      const double ca = dt::CosD(A), sa = dt::SinD(A);
      // The tail of end 2 leaves its face along the tangent (sin A, cos A); for A = 90 it runs
      // from (0, R) to (2, R).
      dt::LineSeg(-R * ca, R * sa, -R * ca + kBendOver * sa, R * sa + kBendOver * ca, dt::kStyleAxis);
    }
    if (view == 0) return;
    BendArc(Ro - T, theta);
    BendArc(Ri + T, theta);
    for (const auto& [outer, inner] : {std::pair{Ro, Ro - T}, std::pair{Ri, Ri + T}}) {
      // Each wall is a closed contour of its own, drawn between Hatch and EndObj, so the hatch
      // fills the metal and leaves the bore empty.
      dt::Hatch(0, p.hatchAngle, p.hatchStep, 0, 5, 5);
      dt::LineSeg(-outer, 0, -inner, 0, kBendMain);
      dt::LineSeg(outer * ct, outer * st, inner * ct, inner * st, kBendMain);
      BendArc(outer, theta);
      BendArc(inner, theta);
      dt::EndObj();
    }
    return;
  }
  // e is the height of the centre of end 2, and c - e the half-height of its foreshortened circle,
  // h * sin(theta). With R = 150, h = 50 and A = 60 these are about 129.9 and 43.3.
  const double e = R * st, c = Ro * st;
  dt::LineSeg(-h, 0, h, 0, kBendMain);
  dt::LineSeg(-h, e, -h, 0, kBendMain);
  dt::LineSeg(h, e, h, 0, kBendMain);
  if (view == 4) {
    dt::EllipseArcRecord arc{0, e, h, c - e, 0, 0, 180, 1, static_cast<std::int16_t>(kBendMain)};
    dt::EllipseArc(arc);
  } else {
    // Seen end-on (c - e = h for 90°) the end is a circle; the host's ellipse needs positive axes.
    if (c - e > 0) dt::Ellipse(0, e, h, c - e, 0, kBendMain);
    // The bore is foreshortened alike, to (h - T) * st, and is left out once the wall thickness
    // reaches the radius h.
    if (h - T > 0 && (c - e) - T * st > 0) dt::Ellipse(0, e, h - T, (c - e) - T * st, 0, kBendMain);
  }
  if (axis) {
    dt::LineSeg(0, c + kBendOver, 0, -kBendOver, dt::kStyleAxis);
    dt::LineSeg(-h - kBendOver, e, h + kBendOver, e, dt::kStyleAxis);
  }
}

void COtvod::DrawPreview(int view) {
  DrawOnDefaults(&InitOtvodParams, [&] {
    Draw(view);
    DrawSteepBendMarks(view, rec_.l1, kBendMark);
  });
}

}  // namespace valvia
