#pragma once

#include <string>
#include <vector>

#include "hostapi/types.h"
#include "sheetgrid/plate/plate_axes.h"

// Rows of holes along the plate's own level axis. Rows are counted from the lowest (k = 0) up, h apart; a hole belongs to
// the row whose line its centre lies within 0.1 of.

namespace sheetgrid {

// A hole of a plate: its object and centre relative to the plate's centre, in the plate's own axes.
struct HoleAt {
  dt::reference object = 0;
  double x = 0, y = 0;
};

struct HoleRows {
  double height = 0;  // h, the distance between rows
  double y0 = 0;      // the lowest row's line, relative to the plate's centre
  int last = -1;      // L, the top row's index; -1 when there are no rows
  std::vector<std::vector<HoleAt>> rows;  // the holes of each row in the order given
  PlateAxes axes;                         // the plate's axes in the document the holes were taken in
};

// Rows of the holes of a plate with the boundary diameter, hole diameter and row height given.
HoleRows GroupRows(const std::vector<HoleAt>& holes, double boundaryDiameter, double holeDiameter, double rowHeight);

// The label of row k of 0..last: its distance from the middle row ("2", "0.5").
std::string RowLabel(int k, int last);

}  // namespace sheetgrid
