#pragma once

#include <vector>

#include "host/model/document.h"
#include "hostapi/export.h"
#include "host/render/canvas.h"

namespace host::render {

// The sheet's edge (thin) and the frame inside its margins (main line).
void DrawSheetFrame(Canvas& canvas, double width, double height);

// Lines of the technical requirements as given (their numbers are part of the text), in the placement
// rectangles in turn, or above the title block when there are none.
void DrawTechnicalDemand(Canvas& canvas, const TechnicalDemandData& demand, double sheetWidth);
// The roughness sign of the surfaces not marked otherwise, in the frame's upper right corner.
void DrawSheetRoughness(Canvas& canvas, const SheetRoughness& roughness, double width, double height);

// Where each line of the requirements is drawn: its base line's left end, text height and width factor.
struct DemandLinePlace {
  const Line* line;
  Pt baseline;
  double height;
  double widthFactor;
};
DT_API std::vector<DemandLinePlace> TechnicalDemandPlaces(const TechnicalDemandData& demand, double sheetWidth);

inline constexpr double kDemandTextHeight = 5;

}  // namespace host::render
