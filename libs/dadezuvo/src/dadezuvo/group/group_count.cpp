/*
 * Reads a CLampCalc to get the needed count, and writes back into it what the count actually
 * placed gives.
 */
#include "dadezuvo/group/group_count.h"

#include <cmath>

#include "libkit/whole_number.h"

namespace dadezuvo {

int RequiredLampCount(double illuminance, const CLampCalc& calc) {
  if (calc.flux < kNoFlux || calc.useFactor < kNoFlux) return 0;
  const double quotient = illuminance * calc.ratioZ * calc.area * calc.reserve / (calc.flux * calc.useFactor);
  // Always one above the whole part: both 7.2 and 7.0 give 8.
  return libkit::WholeOr0<int>(std::floor(quotient)) + 1;
}

void RateLampCount(CLampCalc& calc, int placed, double lampPower) {
  calc.placed = placed;
  const double divisor = calc.ratioZ * calc.reserve * calc.area;
  // Without a positive divisor the result is 0, not a division by zero.
  calc.illuminance = divisor > 0 ? placed * calc.useFactor * calc.flux / divisor : 0;
  calc.powerDensity = calc.area > 0 ? placed * lampPower / calc.area : 0;
}

}  // namespace dadezuvo
