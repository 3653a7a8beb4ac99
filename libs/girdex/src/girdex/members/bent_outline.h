#pragma once

#include <string>
#include <vector>

#include "girdex/base/records.h"
#include "girdex/holes/hole_layout.h"

// The outline of a member bent along a polyline marking line.
namespace girdex {

struct BentLine {
  std::vector<Pt> points;  // a polyline of two or more points
  int style;
};

// A dimension of a cut-out stretch of a bent member's thickness line: from a to b along their
// segment, its line off the points by `shift` (across the segment, beyond the member's back), with
// the arrow and text placement codes of PlaceLinearDim.
struct BentDim {
  Pt a, b;
  std::string text;
  Pt shift;
  int arrow, placement;
};

// The lines of the outline along the points (the working ends in place of the polyline's): the
// flange edge, the last end face, the back, the first end face, then the kind's inner lines as on a
// straight member (an I-beam's or channel's thickness or web lines, an angle's thickness line broken
// at the cut-out stretches, with ticks to the back). Sizes across are multiplied by `acrossScale`;
// the stretches' positions, measured along the thickness line from the first point, by `alongScale`.
// Notches and bevels are not drawn on bent members. With `dims` (a detail drawing) each stretch's
// start and end get dimensions as on a straight member's flange line: a chain along each segment from
// its start, the texts the lengths along the member (positions ÷ `alongScale`).
std::vector<BentLine> BentOutline(const ProfileStruct& block, const std::vector<Pt>& points, double acrossScale = 1,
                                  const std::vector<Cut>& cuts = {}, double alongScale = 1,
                                  std::vector<BentDim>* dims = nullptr);

// Draws BentOutline's lines as host polylines; the dimensions, when asked for, are handed back.
void DrawBentOutline(const ProfileStruct& block, const std::vector<Pt>& points, double acrossScale = 1,
                     const std::vector<Cut>& cuts = {}, double alongScale = 1, std::vector<BentDim>* dims = nullptr);

}  // namespace girdex
