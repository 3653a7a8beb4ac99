#pragma once

#include <vector>

namespace vent::equip {

// A part of the radial fan seen across its shaft: from..to along the shaft from the inlet, width
// across it (centred on the shaft).
struct ShaftPart {
  double from = 0, to = 0, width = 0;
};

// What stands along the shaft, the same in the plan, the main and the back view: the casing box s2
// wide centred b1 from the inlet, the shaft housing, the stepped motor reaching to L with the
// terminal box on its body, and the support from the inlet to L.
struct RadialFanLayout {
  ShaftPart casing;
  ShaftPart housing;
  std::vector<ShaftPart> motor;  // from the housing outward, each joined to the next
  ShaftPart terminalBox;         // width: its height above the body (its width across in the plan)
  ShaftPart support;             // width: the impeller diameter D
};

RadialFanLayout LayoutRadialFan(double d, double s2, double b1, double l, double bigD);

}  // namespace vent::equip
