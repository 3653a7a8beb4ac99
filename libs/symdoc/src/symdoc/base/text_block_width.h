#pragma once

#include <cstdint>

namespace symdoc {

// The width a leader text's text block takes: its widest line (each line's first item in that item's
// font) and 4.0 beside it; -1 for an object that is not a leader text.
double TextBlockWidth(std::int32_t leaderText);

}  // namespace symdoc
