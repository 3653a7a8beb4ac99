#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Centre marks: axis lines through the centre of a circle or an arc, drawn as axis-style segments
// that join the open macro object and groups.

namespace dt {

#pragma pack(push, 1)

// The centre-mark record (layout).
struct CentreMarkRecord {
  std::int32_t base;        // 0: the circle or arc marked
  double angle;             // 4: turn of the cross, degrees
  double overshoot;         // 12: how far the lines run past the circle, mm; 0 = 2 mm
  std::int32_t reserved20;  // 20
  std::int32_t reserved24;  // 24
  std::uint8_t kind;        // 28: 1 a short cross at the centre, 2 lines across the whole circle
  std::uint8_t arms[4];     // 29: right, up, left, down: 1 drawn, 0 left out
};
static_assert(sizeof(CentreMarkRecord) == 33);
static_assert(offsetof(CentreMarkRecord, overshoot) == 12);
static_assert(offsetof(CentreMarkRecord, kind) == 28);
static_assert(offsetof(CentreMarkRecord, arms) == 29);

#pragma pack(pop)

// Draws the mark; returns its first segment, 0 when the base is no circle or arc or no arm is drawn.
DT_API reference CentreMarker(const CentreMarkRecord& record);

}  // namespace dt
