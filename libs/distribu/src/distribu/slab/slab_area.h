#pragma once

#include <array>
#include <vector>

#include "zavizadu/plate_param.h"

// The slab area's geometry: its nine grips, the grip under a click, dragging a grip and where the slabs
// of a layout lie along it. Angles are degrees; the area's own frame has its origin at p0, x along the
// length (the layout angle) and y across it (angle + 90).
namespace distribu {

struct Pt {
  double x = 0, y = 0;
};

inline constexpr int kGripCount = 9;
inline constexpr int kGripCentre = 8;
inline constexpr double kMinSlabSide = 100.0;
inline constexpr double kMaxSlabWidth = 100000.0;

// p0, p2, p4, p6 the corners in order around the area; p1, p3, p5, p7 the midpoints of p0-p2, p2-p4,
// p4-p6, p6-p0; p8 the centre.
using Grips = std::array<Pt, kGripCount>;

Pt PolarPoint(Pt from, double angle, double distance);
// The area from its start point, angle, length and width: p0 -> p2 along the angle, p2 -> p4 at
// angle + 90.
Grips AreaGrips(Pt p0, double angle, double length, double width);
// The area points once the width is known: p2 at the length from p0 along p0 -> p2; with `flip` the
// area lies on the angle - 90 side of p0-p2, so the start moves across by the width (the flag is then
// cleared).
void ComputeAreaPoints(Grips& grips, double angle, double length, double width, bool& flip);
// The first grip whose x and y both lie within 0.07 x the smaller side of the click; -1 for none.
int GripAt(const Grips& grips, double length, double width, Pt click);
// Drags grip `grip` to the cursor: a side moves parallel to itself (the opposite one with it when that
// dimension is fixed), a corner drags both of its sides, the centre changes nothing. The sides stay at
// least 100. A side dragged past the opposite one turns the drag over to that one (`grip` becomes the
// opposite grip, a corner the corner of the sides now dragged). Answers the new grips; length and width
// are updated.
Grips DragGrip(const Grips& grips, int& grip, Pt cursor, double angle, double& length, double& width,
               bool lengthFixed, bool widthFixed);

// One slab of a layout: the position of its far edge along the area (from p0) and its width.
struct SlabSpot {
  double position = 0;
  int width = 0;
  int group = 0;  // the width's index in the record
  bool firstOfRun = false;  // the first slab of its width in its run
};
// The slabs of the record's chosen widths and counts, in the order they are laid: from the start, from
// the end, or both halves (the start taking the larger). Nothing when no layout is ready.
std::vector<SlabSpot> LaySlabs(const zavizadu::CPlateParam& plate);
// The distance by which the slabs reach past the first long side (negative: outside the area).
double SupportOffset(const zavizadu::CPlateParam& plate);

}  // namespace distribu
