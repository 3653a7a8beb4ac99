#pragma once

#include <optional>

#include "host/model/object.h"

namespace host {

// The direction a linear dimension measures along, in its points' frame: its angle (the turn its
// macro was given since it was made) for orientation 0, square to it for 1; none for a dimension
// parallel to its points. Exact at the quarter turns.
std::optional<Pt> LinearDimensionAxis(const DimensionData& d);

// What a linear dimension measures: its points' distance along its axis, or their distance.
double LinearDimensionValue(const DimensionData& d);

}  // namespace host
