#pragma once

#include <cstdint>

#include "hostapi/types.h"

namespace rizizi {

// Leader from (x1, y1) with its shelf at (x2, y2) and the text "S<thickness>" with the suffix mark.
dt::reference DrawThicknessLeader(double x1, double y1, double x2, double y2, int arrowType, double S);

// A paragraph at (x, y) holding the host's special symbol `code` (for 63 the letter "A" comes first).
dt::reference PlaceViewSymbol(double x, double y, int code);

// Hatch of the closed area around the point, 45 degrees, step 3.
dt::reference HatchAtPoint(double x, double y);

struct BreakSegment {
  double x1, y1, x2, y2;
  std::int16_t style;
};
// Segment 1 dashed from its start to the crossing with segment 2 and main after it, segment 2 main;
// false (nothing drawn) when they do not meet.
bool DrawBreakLines(const BreakSegment& first, const BreakSegment& second);
// A wall's outer and inner cut lines: the one behind broken at their crossing (the outer in a
// section, the inner otherwise); lines that never cross (a square cut) are drawn whole, the outer
// from its end in the main style and the inner in `innerStyle`, so the wall is closed either way.
void DrawWallCutLines(const BreakSegment& outer, const BreakSegment& inner, bool section, int innerStyle);

// The centre mark of a circle or an arc: both axes across it, every arm shown.
void MarkCentre(dt::reference circle);

// A view mark (sign record of kind 2) at a point and direction.
dt::reference DrawMark52(double x, double y, double angle);

}  // namespace rizizi
