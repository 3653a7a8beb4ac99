/*
 * Moves points between the unshifted scheme and its place on the sheet, using a shift read from
 * the document-kind row.
 */
#include "vediruvavor/documents/scheme_shift.h"

#include <cmath>
#include <cstring>

#include "vediruvavor/base/doc_kind.h"
#include "hostapi/geometry.h"

namespace vent {

dt::MathPoint SchemeShift::Apply(dt::MathPoint p) const { return dt::MovePoint(p.x, p.y, direction, distance); }

// The same length in the opposite direction brings back a point moved by Apply.
dt::MathPoint SchemeShift::Undo(dt::MathPoint p) const {
  return dt::MovePoint(p.x, p.y, direction - 180, distance);
}

SchemeShift ReadSchemeShift(Dictionary& dic) {
  DocKindRow row{};
  SchemeShift shift;
  if (DocKindAttr(row, true, dic) < 0) return shift;
  float direction = 0, distance = 0;
  // Two packed floats: direction in bytes 0 to 3, distance in bytes 4 to 7. Unless both are
  // finite, the shift stays zero.
  std::memcpy(&direction, row.kept, sizeof direction);
  std::memcpy(&distance, row.kept + sizeof direction, sizeof distance);
  if (std::isfinite(direction) && std::isfinite(distance)) {
    shift.direction = direction;
    shift.distance = distance;
  }
  return shift;
}

}  // namespace vent
