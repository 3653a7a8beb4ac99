#pragma once

#include <array>
#include <string>

namespace dadezuvo {

// One wall mark in the room's frame: its text's insertion point and angle.
struct WallMark {
  double x = 0, y = 0, angle = 0;
};

// The angle of the marks of walls 2 and 4 by the room's angle on the sheet (its angle in the view plus
// the view's): −90 for a room turned by more than 0.01 and less than 179.99 degrees, else 90, so they
// read from the bottom or the right of the sheet.
double SideMarkAngle(double sheetAngle);
// A text at this angle on the sheet reads upside down (turned 90.5 to 269.5 degrees).
bool ReadsUpsideDown(double sheetAngle);
// The mark turned half round in its own box of w x h: it reads the other way, standing where it stood.
WallMark TurnedHalfRound(const WallMark& mark, double w, double h);

// The marks "Стена 1".."Стена 4" of a room of sides A x B, for a mark w wide and h high (paper sizes
// divided by the view scale): marks 1 and 3 along the length, 4 and 2 along x = 0 and x = A. Each reads
// from the bottom or the right of the sheet with the room turned by `roomAngle` in a view turned by
// `viewAngle`: marks 1 and 3 of a room upside down on the sheet are turned half round in their boxes.
std::array<WallMark, 4> WallMarks(double a, double b, double w, double h, double roomAngle, double viewAngle = 0);

// Where the normalized-illuminance text of a room stands: centred in a room of sides A x B at corner
// (x, y) turned by `angle` for a text `width` wide (paper, divided by `factor`); a room turned by
// 90 degrees (within 0.5) gets it level. Without room sizes it stands at the point itself.
struct TextPlace {
  double x = 0, y = 0, angle = 0;
};
TextPlace NormTextPlace(double x, double y, double angle, double a, double b, double width, double factor);

// The view of a result drawing: its scale, the drawn extents and the origin on the sheet.
struct ResultView {
  double scale = 0;
  double width = 0, height = 0;
  double originX = 0, originY = 0;
};
// For surface index s of a room A x B x H with the working surface at hw and the plan's view scale J.
ResultView ResultViewLayout(int surfaceIndex, double a, double b, double h, double hw, double viewScale);

// The value row of the results table: the norm, Emin, Eavg, Emax and Eavg/Emin ("-" without a
// minimum).
std::array<std::string, 5> ResultTableValues(double norm, double eMin, double eAvg, double eMax);

}  // namespace dadezuvo
