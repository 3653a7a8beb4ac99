// Drawing the steep bend of type 3D: outline, section (with the straight legs of a tall 180° bend) and
// the side views.
#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "fittings/bend01.h"
#include "fittings/steep_bend_common.h"
#include "hostapi/draw.h"
#include "hostapi/geometry.h"
#include "hostapi/objects.h"

namespace valvia {
namespace {

constexpr int kB01Main = dt::kStyleMain;
constexpr int kB01Mark = 5;
constexpr double kB01Over = 2;
constexpr float kB01LargeBore = 700;

void B01Seg(double x1, double y1, double x2, double y2, int style = kB01Main) { dt::LineSeg(x1, y1, x2, y2, style); }

void B01HalfEllipse(double yc, double a, double b) {
  dt::EllipseArcRecord e{0, yc, a, b, 0, 0, 180, 1, static_cast<std::int16_t>(kB01Main)};
  dt::EllipseArc(e);
}

// The height of the 180° bend; a text that is no number counts as 0.
double B01Height(const Otvod01Params& p) { return StrToDouble(ReadFixed(p.b, sizeof p.b)); }

}  // namespace

double Otvod01Legs(const Otvod01Params& p) {
  const double B = B01Height(p), Ro = p.r + p.di / 2.0;
  return p.pass < kB01LargeBore && p.angle == 180 && B != 0 && Ro < B ? B - Ro : 0;
}

void DrawOtvod01View(const Otvod01Params& p, int view, bool axis) {
  const double R = p.r, A = p.angle, rho = p.di / 2.0, Ro = R + rho, Ri = R - rho, T = p.s, theta = 180 - A;
  const double L = Otvod01Legs(p), ct = dt::CosD(theta), st = dt::SinD(theta);
  auto arc = [&](double r, int style = kB01Main) { dt::ArcByAngle(0, L, r, theta, 180, 1, style); };
  if (view == 0 || view == 1) {
    const bool legs = L != 0;
    auto legLines = [&](double a, double b) {
      for (const double x : {-a, -b, a, b}) B01Seg(x, 0, x, L);
    };
    if (legs) legLines(Ro, Ri);
    B01Seg(-Ro, 0, -Ri, 0);
    if (legs) {
      B01Seg(Ro, 0, Ri, 0);
    } else {
      B01Seg(Ro * ct, Ro * st, Ri * ct, Ri * st);
    }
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
      B01Seg(-outer, 0, -inner, 0);
      if (legs) {
        B01Seg(-outer, 0, -outer, L);
        B01Seg(-inner, 0, -inner, L);
        B01Seg(outer, 0, inner, 0);
        B01Seg(outer, 0, outer, L);
        B01Seg(inner, 0, inner, L);
      } else {
        B01Seg(outer * ct, outer * st, inner * ct, inner * st);
      }
      arc(outer);
      arc(inner);
      dt::EndObj();
    }
    return;
  }
  if (A == 180 && p.pass < kB01LargeBore) {
    const double H = std::max(B01Height(p), Ro);
    B01Seg(-rho, 0, rho, 0);
    B01Seg(-rho, 0, -rho, H - rho);
    B01Seg(rho, 0, rho, H - rho);
    B01HalfEllipse(H - rho, rho, rho);
    if (axis) {
      B01Seg(0, H, 0, 0, dt::kStyleAxis);
      B01Seg(-rho, H - rho, rho, H - rho, dt::kStyleAxis);
    }
    return;
  }
  // A 180° bend of a large bore is seen like a 90° one.
  const double e = A == 180 ? R : R * st, c = A == 180 ? Ro : Ro * st;
  const double sinA = A == 180 ? 1 : st;
  B01Seg(-rho, 0, rho, 0);
  B01Seg(-rho, e, -rho, 0);
  B01Seg(rho, e, rho, 0);
  if (view == 4) {
    if (c - e > 0) B01HalfEllipse(e, rho, c - e);
  } else {
    if (c - e > 0) dt::Ellipse(0, e, rho, c - e, 0, kB01Main);
    if (rho - T > 0 && (c - e) - T * sinA > 0) dt::Ellipse(0, e, rho - T, (c - e) - T * sinA, 0, kB01Main);
  }
  if (axis) {
    B01Seg(0, c + kB01Over, 0, -kB01Over, dt::kStyleAxis);
    B01Seg(-rho - kB01Over, e, rho + kB01Over, e, dt::kStyleAxis);
  }
}

void COtvod_01::DrawPreview(int view) { DrawSteepBendPreview(*this, rec_, &InitOtvod01Params, view, kB01Mark); }

}  // namespace valvia
