#pragma once

#include <cstdint>
#include <vector>

#include "hostapi/types.h"

// The rows of the member's own attributes.
namespace girdex {

#pragma pack(push, 1)
// One segment of a polyline marking line, kept on the macro object (index 1 for the first).
struct PolylineSegmentRow {
  std::int32_t index;
  float x1, y1, x2, y2;
};
// An extra marking line's member and offset.
struct ExtraLineRow {
  double memberId;
  float offset;
};
#pragma pack(pop)
static_assert(sizeof(PolylineSegmentRow) == 20);
static_assert(sizeof(ExtraLineRow) == 12);

// The segment rows the macro keeps, whole and in their order; empty when it keeps none.
std::vector<PolylineSegmentRow> StoredSegmentRows(dt::reference macro);

}  // namespace girdex
