#pragma once

#include "hostapi/export.h"
#include "hostapi/records.h"
#include "hostapi/types.h"

namespace dt {

// A library macro's frame as the host keeps it: its insertion point, the turn of its x axis (degrees)
// and whether the host's mirror turned it over (local y then runs the other way). A point of the
// frame (u, v) stands on the sheet at origin + turn(u, mirrored ? -v : v); the host, its tools and
// every library map through it alike.
struct MacroFrame {
  MathPoint origin{0, 0};
  double angle = 0;
  bool mirrored = false;

  // The frame of `macro`; the document's own one (identity) when it has none.
  DT_API static MacroFrame Of(reference macro);
  // No shift, turn or mirror (the turn within a millionth of a degree of a whole turn).
  DT_API bool IsIdentity() const;
  DT_API MathPoint ToDocument(double u, double v) const;
  DT_API MathPoint ToLocal(double x, double y) const;
  // Directions without the shift: a local vector on the sheet and back.
  DT_API MathPoint VectorToDocument(double u, double v) const;
  DT_API MathPoint VectorToLocal(double x, double y) const;
  // The sheet direction (degrees) of a local one, and the local direction of a sheet one.
  DT_API double AngleToDocument(double localAngle) const;
  DT_API double AngleToLocal(double sheetAngle) const;
};

// Where a text laid along a local direction of the frame reads on the sheet: its sheet direction,
// turned half round when it would read upside down or from the left (past 90 and up to 270 degrees),
// so that a reader never turns the sheet; `turned` says whether it was (the text then stands on the
// other side of its base line and its alignment runs the other way).
struct UprightText {
  double angle = 0;  // sheet degrees, in [0, 360)
  bool turned = false;
};
DT_API UprightText UprightTextIn(const MacroFrame& frame, double localAngle);

}  // namespace dt
