// Drawing the 2001 steep bends of types 3D and 2D: outline, section (with the straight legs of a tall
// 180° bend) and the side views.
#include "valvia/fittings/steep_bend01_draw.h"

#include <cstdint>
#include <utility>

#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kSteepMain = dt::kStyleMain;
constexpr double kSteepOver = 2;

void SteepSeg(double x1, double y1, double x2, double y2, int style = kSteepMain) {
  dt::LineSeg(x1, y1, x2, y2, style);
}

}  // namespace

void SteepBendHalfEllipse(double yc, double a, double b) {
  dt::EllipseArcRecord e{0, yc, a, b, 0, 0, 180, 1, static_cast<std::int16_t>(kSteepMain)};
  dt::EllipseArc(e);
}

void DrawSteepBend01View(const SteepBend01Shape& p, int view, bool axis) {
  // The bend starts at 180° on the left and ends at theta, so a 90° bend ends straight above the
  // centre and a 45° one at 135°. Ro and Ri are the outer and inner outline radii: R 90 with di 60
  // gives 120 and 60.
  const double R = p.r, A = p.angle, rho = p.di / 2.0, Ro = R + rho, Ri = R - rho, T = p.s, theta = 180 - A;
  const double L = p.legs, ct = dt::CosD(theta), st = dt::SinD(theta);
  auto arc = [&](double r, int style = kSteepMain) { dt::ArcByAngle(0, L, r, theta, 180, 1, style); };
  if (view == 0 || view == 1) {
    // With legs the arcs are centred at height L and both ends are closed at y = 0, which holds
    // only for a 180° bend.
    const bool legs = L != 0;
    auto legLines = [&](double a, double b) {
      for (const double x : {-a, -b, a, b}) SteepSeg(x, 0, x, L);
    };
    if (legs) legLines(Ro, Ri);
    if (p.leftEndFirst) SteepSeg(-Ro, 0, -Ri, 0);
    if (legs) {
      SteepSeg(Ro, 0, Ri, 0);
    } else {
      SteepSeg(Ro * ct, Ro * st, Ri * ct, Ri * st);
    }
    if (!p.leftEndFirst) SteepSeg(-Ro, 0, -Ri, 0);
    arc(Ro);
    arc(Ri);
    if (axis) arc(R, dt::kStyleAxis);
    if (view == 0) return;
    // The bore lies one wall inside both outlines: with a wall of 4, radii 120 and 60 give 116 and
    // 64.
    const double Rbo = Ro - T, Rbi = Ri + T;
    arc(Rbo);
    arc(Rbi);
    if (legs) legLines(Rbo, Rbi);
    // The outer and the inner wall are separate hatches, each with a full contour between
    // dt::Hatch and dt::EndObj.
    for (const auto& [outer, inner] : {std::pair{Ro, Rbo}, std::pair{Ri, Rbi}}) {
      dt::Hatch(0, p.hatchAngle, p.hatchStep, 0, 5, 5);
      SteepSeg(-outer, 0, -inner, 0);
      if (legs) {
        SteepSeg(-outer, 0, -outer, L);
        SteepSeg(-inner, 0, -inner, L);
        SteepSeg(outer, 0, inner, 0);
        SteepSeg(outer, 0, outer, L);
        SteepSeg(inner, 0, inner, L);
      } else {
        SteepSeg(outer * ct, outer * st, inner * ct, inner * st);
      }
      arc(outer);
      arc(inner);
      dt::EndObj();
    }
    return;
  }
  // A 180° bend that reaches here is seen like a 90° one.
  const double e = A == 180 ? R : R * st, c = A == 180 ? Ro : Ro * st;
  // st is 0 at 180° and would flatten the end to nothing, hence the factor 1.
  const double sinA = A == 180 ? 1 : st;
  SteepSeg(-rho, 0, rho, 0);
  SteepSeg(-rho, e, -rho, 0);
  SteepSeg(rho, e, rho, 0);
  // View 4 shows the upper half of the tilted end only; view 6 shows the whole end and its bore.
  if (view == 4) {
    if (c - e > 0) SteepBendHalfEllipse(e, rho, c - e);
  } else {
    if (c - e > 0) dt::Ellipse(0, e, rho, c - e, 0, kSteepMain);
    // Both half-axes of the bore must be positive, so a wall as thick as the radius draws no bore.
    if (rho - T > 0 && (c - e) - T * sinA > 0) dt::Ellipse(0, e, rho - T, (c - e) - T * sinA, 0, kSteepMain);
  }
  if (axis) {
    SteepSeg(0, c + kSteepOver, 0, -kSteepOver, dt::kStyleAxis);
    SteepSeg(-rho - kSteepOver, e, rho + kSteepOver, e, dt::kStyleAxis);
  }
}

}  // namespace valvia
