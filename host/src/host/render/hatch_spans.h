#pragma once

#include "host/render/display_list.h"
#include "host/render/vec.h"

// The stretches of a hatch's lines that lie inside its boundary.

namespace host::render {

// Parallel lines: line k runs through base + n * (k * step) along u (u and n unit and at right
// angles), from t0 to t1 along u; k from `first` to `last`.
struct HatchLines {
  Pt base, u, n;
  double step = 1;
  double first = 0, last = -1;
  double t0 = 0, t1 = 0;
};

// Each line's stretches inside the closed path (even-odd, every sub-path closed as a fill closes
// it), one move and one line each. A line is drawn where the region lies on both sides of it: one
// that only touches a vertex or runs along an edge gives nothing, so a boundary shifted by rounding
// (mirrored, turned, drawn again) keeps its lines. Each end reaches past the boundary just as far as
// a pen of `width` needs to cover the region up to it, which the clip then trims.
Path HatchSpans(const Path& boundary, const HatchLines& lines, double width);

}  // namespace host::render
