#pragma once

#include <string>

#include "dadezuvo/boards/board_line.h"
#include "dadezuvo/grouplines/cable_rows.h"
#include "dadezuvo/grouplines/route_geometry.h"

namespace dadezuvo {

// The catalogue column types of a cable object.
inline constexpr const char* kCableObjectTypes = "SSSSSFFFSSSSISSSSSIFIFFSSSSFFISSFFFSS";

// The fragment of a cable row: its library (column 6) and the catalogue folder (column 7) naming the
// fragment, as "library|name"; empty when the row names no library.
std::string CableFragmentPath(const CableRow& row);

// A cable object in place of a route segment from `a` to `b`: the kind's fragment (its template,
// defined the first time) stretched to the segment's length along its own x axis, placed at `a` along
// the segment, restyled when the kind says so, and given the cable's catalogue data (its row with the
// length and the kind's name). 0, and nothing drawn, when the fragment cannot be read or the segment has no length.
dt::reference PlaceCableObject(CCableRunRecord& kind, const CableRow& row, const PointRec& a, const PointRec& b);

}  // namespace dadezuvo
