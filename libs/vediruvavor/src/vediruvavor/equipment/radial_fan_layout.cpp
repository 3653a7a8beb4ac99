#include "vediruvavor/equipment/radial_fan_layout.h"

#include <algorithm>

namespace vent::equip {

RadialFanLayout LayoutRadialFan(double d, double s2, double b1, double l, double bigD) {
  RadialFanLayout out;
  const double casingEnd = b1 + s2 / 2;
  out.casing = {b1 - s2 / 2, casingEnd, s2};
  out.support = {0, std::max(l, casingEnd), bigD};
  const double m = l - casingEnd;
  if (m <= 0.05) return out;
  // The housing's 20 and the neck's 10 come before the 0.61 m of body and cowl; on a motor too short
  // for them both shrink so that the shaft's end never runs back into the cowl.
  const double steps = std::min(1.0, 0.39 * m / 30);
  const double housingEnd = casingEnd + 20 * steps;
  out.housing = {casingEnd, housingEnd, 1.2 * d};
  const double bodyStart = housingEnd + 10 * steps, bodyEnd = bodyStart + 0.46 * m, cowlEnd = bodyEnd + 0.15 * m;
  out.motor = {{housingEnd, bodyStart, 0.75 * d},
               {bodyStart, bodyEnd, 1.025 * d},
               {bodyEnd, cowlEnd, 0.95 * d},
               {cowlEnd, l, 0.095 * d}};
  const double boxMiddle = (bodyStart + bodyEnd) / 2;
  out.terminalBox = {boxMiddle - 0.1 * m, boxMiddle + 0.1 * m, 0.33 * d};
  return out;
}

}  // namespace vent::equip
