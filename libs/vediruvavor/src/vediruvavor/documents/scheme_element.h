#pragma once

#include "vediruvavor/documents/scheme_settings.h"
#include "vediruvavor/elements/elem_records.h"

namespace vent {

// Element types the scheme knows besides the catalogue's 1..30.
inline constexpr int kSchemeCutInOnRun = 55;

// Draws one element by its axis into whatever is open (the scheme's macro object) and changes the
// record as the drawing does: heights lowered to the axis, recomputed points, the axis point the
// callout starts from. False for a type the scheme does not draw. systemKind: 0 exhaust, 1 supply.
bool DrawSchemeElement(const SchemeSettings& settings, int type, CElemData& r, int systemKind, int style);

}  // namespace vent
