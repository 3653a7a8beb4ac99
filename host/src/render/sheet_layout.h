#pragma once

#include "host/model/document.h"
#include "render/canvas.h"

namespace host::render {

// The sheet's edge (thin) and the frame inside its margins (main line).
void DrawSheetFrame(Canvas& canvas, double width, double height);

// Lines of the technical requirements as given (their numbers are part of the text), in the placement
// rectangles in turn, or above the title block when there are none.
void DrawTechnicalDemand(Canvas& canvas, const TechnicalDemandData& demand, double sheetWidth);

inline constexpr double kDemandTextHeight = 5;

}  // namespace host::render
