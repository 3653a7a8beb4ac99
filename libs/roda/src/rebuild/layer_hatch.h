#pragma once

#include <cstdint>

namespace roda {

// Opens the hatch of a layer's hatch code for the boundary drawn next (StartHatch: 0..14 a host hatch,
// 15 none, 16 and above a colour fill); false when nothing was opened.
bool BeginLayerHatch(std::int32_t code, double angle, double step);
// Closes the hatch opened last (the document's 19).
void EndLayerHatch();

}  // namespace roda
