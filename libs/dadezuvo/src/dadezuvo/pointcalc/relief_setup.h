#pragma once

#include "dadezuvo/settings/settings_records.h"

namespace dadezuvo {

// Which level offset factor of the settings a surface's first cut takes.
enum class LevelOffset { kBottom, kWall, kTop };

// How the relief of one surface is laid out and cut.
struct SurfaceSetup {
  double sketchRotation;  // degrees
  double horizontalSign;
  int verticalSign;
  int basePlane;      // the default plane the row sketches are parallel to
  int specStyle;      // style of Dadezuvo.lyt
  int specSection;
  int cutPlane;       // the default plane the isolux cuts are parallel to
  int cutDirection;
  int levelSign;
  LevelOffset levelOffset;
};

// The set-up of surface index 0..5 (out-of-range indexes give the working surface's).
const SurfaceSetup& SurfaceSetupOf(int surfaceIndex);
// The offset added to a row coordinate before its sign: 0, −hw for the walls, −B for the ceiling.
double HorizontalOffset(int surfaceIndex, double hw, double b);
// The vertical scale of a surface's relief: its model scale of the parameters times the view scale.
double VerticalScale(int surfaceIndex, const CParamCalc& params, double viewScale);

// The grid of a surface as the relief and the specification walk it: the axis of the rows, the axis
// along a row and their counts.
struct SurfaceGridAxes {
  int rowAxis = 0, colAxis = 0;
  int rows = 0, cols = 0;
  int Points() const { return rows * cols; }
};
// With `reversed` the ceiling runs along the reversed X and Y axes, the wall y = B along reversed X
// and the wall x = A along reversed Y.
SurfaceGridAxes GetSurfaceGrid(int surfaceIndex, bool reversed, int countX, int countY, int countZ);

}  // namespace dadezuvo
