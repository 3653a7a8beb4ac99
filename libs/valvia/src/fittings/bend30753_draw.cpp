// Drawing the steep bend of type 2D: as the 3D bend, with legs for any bore and its own 180° side view.
#include <cmath>

#include "base/number_text.h"
#include "fittings/bend30753.h"
#include "fittings/steep_bend_common.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kB2dMain = dt::kStyleMain;
constexpr int kB2dMark = 5;
constexpr double kB2dOver = 2;

void B2dSeg(double x1, double y1, double x2, double y2, int style = kB2dMain) { dt::LineSeg(x1, y1, x2, y2, style); }

void B2dHalfEllipse(double yc, double a, double b) {
  dt::EllipseArcRecord e{0, yc, a, b, 0, 0, 180, 1, static_cast<std::int16_t>(kB2dMain)};
  dt::EllipseArc(e);
}

}  // namespace

double Otvod30753Legs(const Otvod30753Params& p) {
  const double B = StrToDouble(ReadFixed(p.b, sizeof p.b)), Ro = p.r + p.di / 2.0;
  return p.angle == 180 && Ro < B ? B - Ro : 0;
}

void DrawOtvod30753View(const Otvod30753Params& p, int view, bool axis) {
  const double R = p.r, A = p.angle, rho = p.di / 2.0, Ro = R + rho, Ri = R - rho, T = p.s, theta = 180 - A;
  const double L = Otvod30753Legs(p), ct = dt::CosD(theta), st = dt::SinD(theta);
  auto arc = [&](double r, int style = kB2dMain) { dt::ArcByAngle(0, L, r, theta, 180, 1, style); };
  if (view == 0 || view == 1) {
    const bool legs = L != 0;
    auto legLines = [&](double a, double b) {
      for (const double x : {-a, -b, a, b}) B2dSeg(x, 0, x, L);
    };
    if (legs) {
      legLines(Ro, Ri);
      B2dSeg(Ro, 0, Ri, 0);
    } else {
      B2dSeg(Ro * ct, Ro * st, Ri * ct, Ri * st);
    }
    B2dSeg(-Ro, 0, -Ri, 0);
    arc(Ro);
    arc(Ri);
    if (axis) arc(R, dt::kStyleAxis);
    if (view == 0) return;
    const double Rbo = Ro - T, Rbi = Ri + T;
    arc(Rbo);
    arc(Rbi);
    if (legs) legLines(Rbo, Rbi);
    for (const auto& [outer, inner] : {std::pair{Ro, Rbo}, std::pair{Ri, Rbi}}) {
      dt::Hatch(0, p.hatchAngle, p.hatchStep, 0, 5, 5);
      B2dSeg(-outer, 0, -inner, 0);
      if (legs) {
        B2dSeg(-outer, 0, -outer, L);
        B2dSeg(-inner, 0, -inner, L);
        B2dSeg(outer, 0, inner, 0);
        B2dSeg(outer, 0, outer, L);
        B2dSeg(inner, 0, inner, L);
      } else {
        B2dSeg(outer * ct, outer * st, inner * ct, inner * st);
      }
      arc(outer);
      arc(inner);
      dt::EndObj();
    }
    return;
  }
  if (A == 180) {
    const double B = StrToDouble(ReadFixed(p.b, sizeof p.b)), L2 = Ro < B ? B - Ro : 0;
    B2dSeg(-rho, 0, rho, 0);
    B2dSeg(-rho, L2 + R, -rho, 0);
    B2dSeg(rho, L2 + R, rho, 0);
    B2dHalfEllipse(L2 + R, rho, rho);
    if (axis) {
      B2dSeg(0, L2 + Ro + kB2dOver, 0, -kB2dOver, dt::kStyleAxis);
      B2dSeg(-rho - kB2dOver, L2 + R, rho + kB2dOver, L2 + R, dt::kStyleAxis);
    }
    return;
  }
  const double e = R * st, c = Ro * st;
  B2dSeg(-rho, 0, rho, 0);
  B2dSeg(-rho, e, -rho, 0);
  B2dSeg(rho, e, rho, 0);
  if (view == 4) {
    if (c - e > 0) B2dHalfEllipse(e, rho, c - e);
  } else {
    if (c - e > 0) dt::Ellipse(0, e, rho, c - e, 0, kB2dMain);
    if (rho - T > 0 && (c - e) - T * st > 0) dt::Ellipse(0, e, rho - T, (c - e) - T * st, 0, kB2dMain);
  }
  if (axis) {
    B2dSeg(0, c + kB2dOver, 0, -kB2dOver, dt::kStyleAxis);
    B2dSeg(-rho - kB2dOver, e, rho + kB2dOver, e, dt::kStyleAxis);
  }
}

void COtvod30753_01::DrawPreview(int view) { DrawSteepBendPreview(*this, rec_, &InitOtvod30753Params, view, kB2dMark); }

}  // namespace valvia
