#pragma once

#include <cstdint>

namespace roda {

// Opens the hatch of a hatch code (0..14 a host hatch; 15 none; 16 and above a colour fill, which
// this host cannot draw yet) for the boundary drawn next; false when nothing was opened.
bool BeginLayerHatch(std::int32_t code, double angle, double step);
// Closes the hatch opened last.
void EndLayerHatch();

}  // namespace roda
