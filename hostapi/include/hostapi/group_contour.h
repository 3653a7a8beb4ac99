#pragma once

#include <cstdint>

#include "hostapi/export.h"
#include "hostapi/records.h"
#include "hostapi/types.h"

// Contours and hatches found among the objects of one group, for libraries that hatch what they
// have just drawn without it being on the sheet's view yet.

namespace dt {

// The smallest closed contours around points among the curves of a group (the parts of its macros
// included), made as segments, arcs and circles in one new temporary group; 0 when no closed contour
// encloses any of the points. Every contour is searched among the group's own curves, never among the
// contours found before it. Call it with no macro open (the pieces would become the macro's parts);
// the caller deletes the group when it has used it.
DT_API reference ContoursAroundPointsInGroup(reference group, const MathPoint* points, int count);

// The library's hatch record: 46 bytes, packed.
inline constexpr int kHatchRecordSize = 46;
#pragma pack(push, 1)
struct HatchRecord {
  std::uint16_t style;     // 0
  double angle;            // degrees
  double step;             // mm
  std::uint8_t zero[24];
  std::int32_t boundary;   // a group whose segments, arcs and circles bound the hatch
};
#pragma pack(pop)
static_assert(sizeof(HatchRecord) == kHatchRecordSize);

// A hatch made from the record (the record's bytes, `size` at least 46); 0 when the step is not
// above 0 or the boundary group holds no curve.
DT_API reference HatchFromRecord(const void* record, int size);

}  // namespace dt
