#pragma once

#include <cstddef>
#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/types.h"

// Shapes drawn from the records the fittings fill (zeroed, then set): an ellipse, a rectangle and a
// regular polygon. Like every drawing call they go into the open macro, group, hatch or contour, in the
// current local system.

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
// second square to it, counter-clockwise. `corners` is a host array the caller made (kArrayCorners);
// the host takes it over and deletes it once the shape is drawn.
struct RectangleRecord {
  double x, y;
  double angle;
  double first, second;
  std::int16_t style;
  std::int32_t corners;
};
// A regular polygon (layout, 43 bytes): `count` vertices about the centre, the first in the direction
// `angle`. With `onCircle` 1 the vertices lie on the circle of `radius`; with 0 the sides touch it.
// `corners` is taken over as the rectangle's is.
struct RegularPolygonRecord {
  std::int32_t count;
  double xc, yc;
  double angle;
  double radius;
  std::int8_t onCircle;
  std::int16_t style;
  std::int32_t corners;
};
#pragma pack(pop)
static_assert(sizeof(EllipseRecord) == 42);
static_assert(offsetof(EllipseRecord, style) == 40);
static_assert(sizeof(RectangleRecord) == 46);
static_assert(offsetof(RectangleRecord, corners) == 42);
static_assert(sizeof(RegularPolygonRecord) == 43);
static_assert(offsetof(RegularPolygonRecord, onCircle) == 36);
static_assert(offsetof(RegularPolygonRecord, style) == 37);
static_assert(offsetof(RegularPolygonRecord, corners) == 39);

// The corner arrays the record shapes take: array kind 16, items of one MathPoint (size 0 asks for it).
inline constexpr int kArrayCorners = 16;

// The ellipse; 0 when a semi-axis is not positive. In a hatch it bounds the hatch by its chords.
DT_API reference EllipseByRecord(const EllipseRecord& record);
// The rectangle as four segments of its style (a macro's parts); false without a document or with
// a side that is not positive. `flag` is reserved (0). The corner array is deleted either way.
DT_API bool RectangleByRecord(const RectangleRecord& record, int flag);
// The polygon as `count` segments of its style; false without a document, with fewer than 3 or more
// than 1000 vertices or a radius that is not positive. `flag` is reserved (0). The corner array is
// deleted either way.
DT_API bool PolygonByRecord(const RegularPolygonRecord& record, int flag);

// A contour: the lines and arcs drawn until EndObj become the segments of one contour object (a
// container like a macro object, inside the open macro). EndObj closes the innermost open compound
// object, whichever it is. False without a document or inside a hatch or curve.
DT_API bool Contour(int style);

}  // namespace dt
