#pragma once

#include <cstdint>

namespace roda {

// Opens the host object a hatch code fills with: a hatch of lines (0..14) or a colour fill (16 + RGB).
// False for 15 (no hatch): nothing is open. Otherwise the caller draws the boundary and closes it (19).
bool StartHatch(std::int32_t code, double angle, double step);

}  // namespace roda
