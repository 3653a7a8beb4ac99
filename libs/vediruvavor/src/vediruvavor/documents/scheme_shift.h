#pragma once

#include "hostapi/records.h"

namespace vent {

class Dictionary;

// How the scheme was moved onto its sheet when it was made: the direction (degrees) and the length of
// the shift, kept in the document-kind row of the scheme. Annotations made later compute positions
// in the unshifted scheme and shift them the same way.
struct SchemeShift {
  double direction = 0;
  double distance = 0;
  dt::MathPoint Apply(dt::MathPoint p) const;
  dt::MathPoint Undo(dt::MathPoint p) const;
};

// The shift of the active document's scheme; none when the document has no document-kind row.
SchemeShift ReadSchemeShift(Dictionary& dic);

}  // namespace vent
