#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Shapes drawn from the records the fittings fill (zeroed, then set): an ellipse and a rectangle.
// Like every drawing call they go into the open macro, group or hatch, in the current local system.

namespace dt {

#pragma pack(push, 1)
// An ellipse (layout, 42 bytes): centre, the semi-axis a along its first axis (turned by `angle`
// degrees from +x) and b along the second.
struct EllipseRecord {
  double xc, yc;
  double a, b;
  double angle;
  std::int16_t style;
};
// A rectangle (layout, 46 bytes): the sides run from the corner (x, y), the first along `angle`, the
// second square to it, counter-clockwise. `corners` is a host array the caller made; the host puts
// nothing into it.
struct RectangleRecord {
  double x, y;
  double angle;
  double first, second;
  std::int16_t style;
  std::int32_t corners;
};
#pragma pack(pop)
static_assert(sizeof(EllipseRecord) == 42);
static_assert(offsetof(EllipseRecord, style) == 40);
static_assert(sizeof(RectangleRecord) == 46);
static_assert(offsetof(RectangleRecord, corners) == 42);

// The ellipse; 0 when a semi-axis is not positive. In a hatch it bounds the hatch by its chords.
DT_API reference EllipseByRecord(const EllipseRecord& record);
// The rectangle as four segments of its style (a macro's parts); false without a document or with
// a side that is not positive. `flag` is reserved (0).
DT_API bool RectangleByRecord(const RectangleRecord& record, int flag);

}  // namespace dt
