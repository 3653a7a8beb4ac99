#pragma once

#include "vediruvavor/elements/elem_records.h"

// Rectangular elements are drawn on the scheme half their section height below their stored heights.

namespace vent {

// With a rectangular first section, half its height off the placement point, the three connections
// and the axis point.
void LowerToAxis(CElemData& r);
// Half the section height off both heights when the section is rectangular and the leg lies level
// (the heights within 0.5); a rising leg keeps them.
void LowerLevelPair(double& za, double& zb, double b);

}  // namespace vent
