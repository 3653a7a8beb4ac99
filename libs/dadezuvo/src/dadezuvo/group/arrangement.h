#pragma once

namespace dadezuvo {

// How many rows of how many luminaires a group of n gets: rows as many as fit across (at least one),
// then a squarer block when every luminaire would stand in a row of its own.
void ChooseRowsAndColumns(double extentAcross, double sizeAcross, int n, int& rows, int& perRow, double extentAlong,
                          double sizeAlong, double gapAcross, double gapAlong);

// Spreads n luminaires of a size over a room extent: in equal cells when the cell gap keeps the wall
// distance and the minimal gap, else from the minimal wall distance over the span. True when it changed
// the values.
bool SpreadRow(double& offset, double& gap, double& span, double wallMin, double gapMin, double size, double extent,
               int n);

// The room and luminaire a layout works on (mm, degrees).
struct LayoutRoom {
  double x = 0, y = 0, angle = 0, length = 0, width = 0;
};

struct LayoutRules {
  bool oneRow = true;
  bool longitudinal = true;
  double wallA = 500, wallB = 500, gapD = 0, gapC = 1500;
};

// Where a group goes: the first luminaire's centre, the luminaires' turn, the centre distances from the
// first to the last along the length and across, and the counts.
struct LayoutResult {
  double x = 0, y = 0;
  double lampAngle = 0;
  double roomAngle = 0;
  double lengthDistance = 0, widthDistance = 0;
  int perLength = 1, acrossWidth = 1;
  bool fits = true;
  int Placed() const { return perLength * acrossWidth; }
};

// The block of n luminaires (length, width) in the room by the rules.
LayoutResult LayoutLuminaires(int n, double lampLength, double lampWidth, const LayoutRoom& room,
                              const LayoutRules& rules);

}  // namespace dadezuvo
