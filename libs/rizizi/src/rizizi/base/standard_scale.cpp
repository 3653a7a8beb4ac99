/*
 * Tries the scales in table order and stops at the first that leaves a positive gap both ways; the
 * margins are subtracted unscaled, in sheet units.
 */
#include "rizizi/base/standard_scale.h"

#include "rizizi/base/draft.h"

namespace rizizi {

ScaleFit FitStandardScale(double W, double H, double width, double height, double marginX, double marginY) {
  ScaleFit fit;
  for (double s : kStandardScales) {
    const double gx = W - width * s - marginX;
    const double gy = H - height * s - marginY;
    if (gx > 0 && gy > 0) {
      fit.fits = true;
      fit.scale = s;
      fit.gapX = gx;
      fit.gapY = gy;
      break;
    }
  }
  return fit;
}

}  // namespace rizizi
