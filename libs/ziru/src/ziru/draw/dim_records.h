#pragma once

#include <vector>

#include "ziru/draw/canvas.h"
#include "hostapi/dimension_records.h"
#include "hostapi/types.h"

namespace ziru {

// The 90-byte linear dimension record the element drawings hand the host: horizontal ones as the
// helper of distances along x lays it out, vertical ones as that of distances along y (parallel
// ones like horizontal, orientation 2). The text's line or prefix array is appended to `arrays`; the
// caller deletes it after the host has the dimension. A line's own item array is released as soon as
// the line is added (the host keeps a copy of the items).
dt::LinDimRecord LinearDimRecord(const LinearDim& dim, std::vector<dt::reference>& arrays);

}  // namespace ziru

namespace ziru {

// The 116-byte angular record: the measured value with a prefix of the text's first four bytes, the
// two directions and the turn (+1 counter-clockwise) about the centre.
dt::AngDimRecord AngleDimRecord(const AngleDim& dim, std::vector<dt::reference>& arrays);

}  // namespace ziru

namespace ziru {

// The 57-byte circle record of a radius: the measured value, or one line with the text; the arrow
// at the circle, the dimension line at `angle` degrees.
dt::DiamDimRecord RadiusDimRecord(const RadiusDim& dim, std::vector<dt::reference>& arrays);

}  // namespace ziru

namespace ziru {

// The 57-byte circle record of a callout: text style 0, the measured value after the text (flags 5,
// the text as a prefix array of its own size), both arrows 2, the leader's length and the shelf's side.
dt::DiamDimRecord CalloutRecord(const Callout& callout, std::vector<dt::reference>& arrays);

}  // namespace ziru
