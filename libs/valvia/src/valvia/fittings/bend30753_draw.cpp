// Drawing the steep bend of type 2D: legs for any bore and its own tall 180° side view.
#include "valvia/base/number_text.h"
#include "valvia/fittings/bend30753.h"
#include "valvia/fittings/steep_bend01_draw.h"
#include "hostapi/draw.h"

namespace valvia {
namespace {

constexpr double kB2dOver = 2;

void B2dSeg(double x1, double y1, double x2, double y2, int style = dt::kStyleMain) {
  dt::LineSeg(x1, y1, x2, y2, style);
}

}  // namespace

// B is parsed from fixed-width text and compared with the outer radius r + di / 2. With r = 100,
// di = 50 and B = 150 the legs are 150 - 125 = 25; with B at or below 125, or at another angle,
// they are 0.
double Otvod30753Legs(const Otvod30753Params& p) {
  const double B = StrToDouble(ReadFixed(p.b, sizeof p.b)), Ro = p.r + p.di / 2.0;
  return p.angle == 180 && Ro < B ? B - Ro : 0;
}

void DrawOtvod30753View(const Otvod30753Params& p, int view, bool axis) {
  if (view != 0 && view != 1 && p.angle == 180) {
    const double R = p.r, rho = p.di / 2.0, Ro = R + rho;
    const double B = StrToDouble(ReadFixed(p.b, sizeof p.b)), L2 = Ro < B ? B - Ro : 0;
    // The straight walls stop at height L2 + R and the half ellipse adds rho, so the top lies at
    // L2 + Ro, which equals B whenever B exceeds Ro.
    B2dSeg(-rho, 0, rho, 0);
    B2dSeg(-rho, L2 + R, -rho, 0);
    B2dSeg(rho, L2 + R, rho, 0);
    SteepBendHalfEllipse(L2 + R, rho, rho);
    if (axis) {
      B2dSeg(0, L2 + Ro + kB2dOver, 0, -kB2dOver, dt::kStyleAxis);
      B2dSeg(-rho - kB2dOver, L2 + R, rho + kB2dOver, L2 + R, dt::kStyleAxis);
    }
    return;
  }
  DrawSteepBend01View({p.r, static_cast<double>(p.angle), p.di, p.s, p.hatchAngle, p.hatchStep, Otvod30753Legs(p), false}, view,
                      axis);
}

}  // namespace valvia
