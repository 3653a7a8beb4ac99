#pragma once

namespace rizizi {

// A standard scale a drawing fits at, and the room it leaves on the sheet.
struct ScaleFit {
  bool fits = false;
  double scale = 1;
  double gapX = 0;  // sheet width less the drawing and its margin
  double gapY = 0;
};

// The largest standard scale at which a drawing of width by height, with the margins around it,
// leaves room on a W by H sheet; fits false when none does.
ScaleFit FitStandardScale(double W, double H, double width, double height, double marginX, double marginY);

}  // namespace rizizi
