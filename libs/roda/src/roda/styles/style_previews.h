#pragma once

#include <cstdint>

#include "roda/styles/style_records.h"

namespace roda {

// Small drawings of a style for the picture control of a dialog, in preview units (the wall and
// column pictures fit a 35 x 35 square): drawn into a temporary group that the host then renders into
// the window. They never reach the document.
void DrawWallStylePreview(std::int32_t window, const CWallStyle& style, int highlighted);
void DrawColumnStylePreview(std::int32_t window, const CPoleStyle& style);
// Nothing is drawn for a style without a rise, run, width, two steps and junction a.
void DrawStairStylePreview(std::int32_t window, const CLadderStyle& style);

}  // namespace roda
