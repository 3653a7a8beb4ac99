#pragma once

#include <vector>

#include "host/model/object.h"

namespace host {

// A curve (smooth or a polyline) as a hatch boundary: chords along it from its first point to its last,
// in the coordinates of its points. A closed curve ends where it began; fewer than two points give none.
std::vector<SegmentData> CurveChords(const CurveData& curve);

}  // namespace host
