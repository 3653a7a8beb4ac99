#pragma once

#include "girdex/base/macro_frame.h"
#include "girdex/holes/hole_layout.h"

// The assembly sheet scales the construction about its origin by (sx, sy) and shifts it by (dx, dy);
// a member's marking line goes with it, its macro's frame too (its point as a point, its turn as a
// direction). A member the host mirrored or turned stands where its frame put the member drawn on its
// line: on the sheet that is the image of its line under the frame, scaled as the sheet scales.
namespace girdex {

struct SheetMap {
  double sx = 1, sy = 1;
  double dx = 0, dy = 0;
};

// Where the ends (a, b) of a marking line on the sheet stand once the frame the sheet scaled with its
// macro has put them; false when the sheet is not scaled in both directions.
bool FramedOnSheet(const SheetMap& sheet, const MacroFrame& scaled, Pt& a, Pt& b);

// The mirror in the line through a and b as a frame: a member drawn on that line and put in it has
// its sides changed over where it stands.
MacroFrame MirrorAlong(const Pt& a, const Pt& b);

}  // namespace girdex
