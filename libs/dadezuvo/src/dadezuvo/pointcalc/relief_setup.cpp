/*
 * Holds the fixed layout of the six surface reliefs and the rules that map room coordinates and
 * grid axes onto them. The functions take the same surface index, so the offset, scale, axes and
 * table row used for one relief must come from one index.
 */
#include "dadezuvo/pointcalc/relief_setup.h"

#include "dadezuvo/pointcalc/point_method.h"

namespace dadezuvo {

namespace {

constexpr int kSpecStyleFloor = 900, kSpecStyleWall = 901;

// Rows follow the order of the surface constants, because the index is used directly: row 3 is the
// ceiling.
constexpr SurfaceSetup kSetups[surface::kCount] = {
    {-180, -1, +1, 3, kSpecStyleFloor, 5, 2, 0, +1, LevelOffset::kBottom},
    {-90, +1, +1, 3, kSpecStyleWall, 5, 1, 1, -1, LevelOffset::kWall},
    {90, +1, -1, 1, kSpecStyleWall, 20, 3, 1, -1, LevelOffset::kWall},
    {0, -1, +1, 3, kSpecStyleFloor, 10, 2, 1, -1, LevelOffset::kTop},
    {-90, +1, -1, 3, kSpecStyleWall, 15, 1, 0, +1, LevelOffset::kWall},
    {-90, -1, -1, 1, kSpecStyleWall, 10, 3, 0, +1, LevelOffset::kWall},
};

}  // namespace

const SurfaceSetup& SurfaceSetupOf(int s) { return kSetups[s >= 0 && s < surface::kCount ? s : 0]; }

// For a wall with hw 800, height 1800 becomes 1000 above the working surface. For a ceiling with b
// 6000, y = 1000 becomes -5000, and its horizontal sign -1 turns that into 5000.
double HorizontalOffset(int s, double hw, double b) {
  if (s == surface::kWork) return 0;
  if (s == surface::kCeiling) return -b;
  return -hw;
}

double VerticalScale(int s, const CParamCalc& params, double viewScale) {
  const int scale = s == surface::kWork ? params.nScale1 : s == surface::kCeiling ? params.nScale3 : params.nScale2;
  return scale * viewScale;
}

SurfaceGridAxes GetSurfaceGrid(int s, bool reversed, int countX, int countY, int countZ) {
  SurfaceGridAxes grid;
  switch (s) {
    case surface::kWallY0:
    case surface::kWallYB:
      grid = {reversed && s == surface::kWallYB ? axis::kXReversed : axis::kX, axis::kZ, countX, countZ};
      break;
    case surface::kWallX0:
    case surface::kWallXA:
      grid = {reversed && s == surface::kWallXA ? axis::kYReversed : axis::kY, axis::kZ, countY, countZ};
      break;
    // The working surface is never turned, even with reversed set. Reversal changes only the axes;
    // the counts stay the same.
    default: {
      const bool turn = reversed && s == surface::kCeiling;
      grid = {turn ? axis::kXReversed : axis::kX, turn ? axis::kYReversed : axis::kY, countX, countY};
      break;
    }
  }
  return grid;
}

}  // namespace dadezuvo
