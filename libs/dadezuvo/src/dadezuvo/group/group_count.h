#pragma once

#include "dadezuvo/catalog/lamp_type_data.h"

namespace dadezuvo {

// Below this a flux or a utilization factor counts as missing.
inline constexpr double kNoFlux = 0.00001;

// Luminaires a room needs by the utilization-factor method: the whole part of E z S Kz / (F eta), plus
// one (an exact quotient too); 0 when the flux or eta is missing.
int RequiredLampCount(double illuminance, const CLampCalc& calc);

// What a placed count gives: the illuminance P eta F / (z Kz S) and the installed power P W / S.
void RateLampCount(CLampCalc& calc, int placed, double lampPower);

}  // namespace dadezuvo
