#pragma once

#include <optional>

#include "vediruvavor/documents/scheme_settings.h"
#include "vediruvavor/documents/scheme_shift.h"
#include "vediruvavor/elements/elem_records.h"
#include "hostapi/records.h"

namespace vent {

// Whether a scheme element of the type takes a height mark: straight ducts, bends, ceiling diffusers
// and grilles. Dampers are not marked: their routine knows no point or height for them.
bool TakesHeightMark(int type);

// A height mark (the host's level mark) of one element of an axonometric scheme, showing its height
// in metres: a straight duct at its point nearest the cursor, a bend a quarter of the way from its
// lower-lying end to its corner, a terminal beside its connection. Shifted as the scheme was.
// Answers the mark, 0 when none is made (a type without a mark, a missing cursor point or a
// direction between coincident points).
dt::reference PlaceSchemeHeightMark(const SchemeSettings& settings, const SchemeShift& shift, int type,
                                    const CElemData& r, std::optional<dt::MathPoint> cursor);

}  // namespace vent
