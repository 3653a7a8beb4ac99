#pragma once

#include "ui/canvas.h"

namespace zavizadu {

// The pictures beside the slab dialog's boxes, by their bitmap numbers: the section's length and width,
// the level mark, the shown level and the design load.
inline constexpr int kPictureSectionLength = 8058;
inline constexpr int kPictureSectionWidth = 8059;
inline constexpr int kPictureLevel = 8006;
inline constexpr int kPictureLevelShown = 8007;
inline constexpr int kPictureLoad = 8066;

// Draws that picture into the area; an unknown number draws nothing.
void DrawSlabPicture(ui::TCanvas& canvas, int picture, const ui::TRect& area);

}  // namespace zavizadu
