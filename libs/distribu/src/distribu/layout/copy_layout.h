#pragma once

#include <vector>

#include "distribu/slab/slab_area.h"
#include "zavizadu/plate_param.h"

// The axis layout of copies of a picked object: its steps, how many copies fit up to the cursor, what
// the count and total-length edits show, and where the copies lie in the layout's own frame (origin at
// the object's base point, x along the layout angle). Axis 1 is the object's x axis, axis 2 its y axis.
namespace distribu {

inline constexpr int kAxisX = 1;
inline constexpr int kAxisY = 2;

// The largest count and distance the dialog's edits take; the copies one side of a layout holds at
// most (a drawing holds no more).
inline constexpr int kMostFixedCount = 10000;
inline constexpr double kMostDistance = 1000000.0;
inline constexpr int kMostCopiesPerSide = 100000;

// The process's own settings when the caller hands over none.
zavizadu::DistribParam OwnDistribDefaults();
// The caller's block as the process takes it: a count or distance the edits would refuse (2^31-1 copies,
// a distance that is no number) takes the default of its field, so no layout grows without bound.
zavizadu::DistribParam TakeDistribBlock(const zavizadu::DistribParam& block);

// The step between neighbouring copies: the distance itself by pitch, else the object's size plus the gap.
double AxisStep(const zavizadu::DistribParam& settings, int axis, double width, double height);
// The copies on one side of the object: as many as fit up to `length` (none while the cursor is nearer
// than half the object's size), or the limited count less the object itself (halved, rounded toward zero,
// in both directions; a stored 0 counts as 1).
int AxisCopyCount(const zavizadu::DistribParam& settings, double length, int axis, double width, double height);
// What the count edit shows for an unlimited layout: the copies with the object.
int CountEditValue(const zavizadu::DistribParam& settings, int count);
// The layout's total length: the steps taken and the object's own size.
double TotalLength(const zavizadu::DistribParam& settings, int count, int axis, double width, double height);

// The positions of a layout: the object's own place (0, 0), then the cells of the positive and of the
// negative side, each side in order from the object outwards. Dropping the last leaves out the
// outermost cell of each side that has the full count.
std::vector<Pt> AxisPositions(const zavizadu::DistribParam& settings, int count, int direction, int axis, double width,
                              double height, bool dropLast);

// The foot of the perpendicular from the cursor on each axis decides the axis (the strictly nearer one,
// axis 2 on a tie), the length (from the base point to that foot) and the direction along it.
struct AxisChoice {
  int axis = kAxisY;
  int direction = 1;
  double length = 0;
};
AxisChoice ChooseAxis(Pt base, double angle, Pt cursor);

}  // namespace distribu
