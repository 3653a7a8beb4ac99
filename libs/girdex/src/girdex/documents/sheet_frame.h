#pragma once

#include <cstdint>
#include <vector>

#include "girdex/base/macro_frame.h"
#include "girdex/holes/hole_layout.h"

// The assembly sheet scales the construction about its origin by (sx, sy) and shifts it by (dx, dy).
// A member is drawn on the sheet as the construction shows it: plain on the sheet's image of the line
// it stands on there, turned over along that line when the construction shows it mirrored, its holes
// where they stand on it.
namespace girdex {

struct SheetMap {
  double sx = 1, sy = 1;
  double dx = 0, dy = 0;
};

// A point of the construction on the sheet.
Pt OnSheet(const SheetMap& sheet, const Pt& p);

// A hole drawn in the construction (centre, radius).
struct SheetHole {
  Pt at;
  double r = 0;
};

// A member as the construction shows it: drawn plain on `line` (its marking line as the host left
// it, or where its macro's frame put that line), its flange by `flags`, turned over along the line
// when `turnedOver`; `framed` for a bent member its macro's frame still puts in place.
struct SheetPicture {
  std::vector<Pt> line;
  std::uint8_t flags = 0;
  bool turnedOver = false;
  bool framed = false;
  std::vector<SheetHole> holes;
};

// Where a hole of the construction at `p` beside `line` stands on the sheet: as far along the
// line's image as along the line, and across it the distance from the line times `across`, the
// scale the sheet draws the members across by.
Pt HoleOnSheet(const SheetMap& sheet, double across, const std::vector<Pt>& line, const Pt& p);

// The mirror in the line through a and b as a frame: a member drawn on that line and put in it has
// its sides changed over where it stands.
MacroFrame MirrorAlong(const Pt& a, const Pt& b);

}  // namespace girdex
