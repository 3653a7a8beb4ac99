// Drawing the steep bend of type 3D: a 180° bend of a small bore stands tall in the side views.
#include <algorithm>

#include "valvia/base/number_text.h"
#include "valvia/fittings/bend01.h"
#include "valvia/fittings/steep_bend01_draw.h"
#include "hostapi/draw.h"

namespace valvia {
namespace {

constexpr float kB01LargeBore = 700;

// The height of the 180° bend; a text that is no number counts as 0.
double B01Height(const Otvod01Params& p) { return StrToDouble(ReadFixed(p.b, sizeof p.b)); }

void B01Seg(double x1, double y1, double x2, double y2, int style = dt::kStyleMain) {
  dt::LineSeg(x1, y1, x2, y2, style);
}

}  // namespace

double Otvod01Legs(const Otvod01Params& p) {
  const double B = B01Height(p), Ro = p.r + p.di / 2.0;
  return p.pass < kB01LargeBore && p.angle == 180 && B != 0 && Ro < B ? B - Ro : 0;
}

void DrawOtvod01View(const Otvod01Params& p, int view, bool axis) {
  if (view != 0 && view != 1 && p.angle == 180 && p.pass < kB01LargeBore) {
    const double rho = p.di / 2.0, H = std::max(B01Height(p), p.r + rho);
    B01Seg(-rho, 0, rho, 0);
    B01Seg(-rho, 0, -rho, H - rho);
    B01Seg(rho, 0, rho, H - rho);
    SteepBendHalfEllipse(H - rho, rho, rho);
    if (axis) {
      B01Seg(0, H, 0, 0, dt::kStyleAxis);
      B01Seg(-rho, H - rho, rho, H - rho, dt::kStyleAxis);
    }
    return;
  }
  DrawSteepBend01View({p.r, static_cast<double>(p.angle), p.di, p.s, p.hatchAngle, p.hatchStep, Otvod01Legs(p), true}, view, axis);
}

}  // namespace valvia
