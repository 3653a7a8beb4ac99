#pragma once

#include <string>
#include <vector>

#include "dadezuvo/pointcalc/point_method.h"

namespace dadezuvo {

// The attribute of a luminaire left out of the point calculation (one column, 0).
inline constexpr double kExcludedLampAttr = 164595771539.0;

// Marks the luminaires of a run on the drawing: a left-out one gets the attribute with the value 0,
// every other one loses it. Once per run, as the calculation leaves them.
void MarkExcludedLamps(const std::vector<PointLamp>& lamps, const std::string& latFile);

// Whether the luminaire object carries the attribute.
bool IsLampMarkedExcluded(dt::reference object);

}  // namespace dadezuvo
