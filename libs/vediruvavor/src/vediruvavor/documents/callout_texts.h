#pragma once

#include <string>

#include "vediruvavor/elements/elem_records.h"

// The two lines of an element's callout, as Windows-1251 bytes for the host's text items.

namespace vent {

// Whether an element of the type gets a callout (straight ducts only with their air-flow mark).
bool TakesCallout(int type, const CElemData& r);
// The size of a straight duct ("400 x 250", "315") or the element's catalogue name.
std::string CalloutFirstText(int type, const CElemData& r);
// The air flow (" L 1200 ") of ducts, terminals and chambers; empty for the others.
std::string CalloutSecondText(int type, const CElemData& r);
// The height in metres of a mark: "+2.700", "-0.300"; "0.000" within 0.01 mm of zero.
std::string HeightMarkText(double millimetres);

}  // namespace vent
