/*
 * Turns a surface index into the file name of its result document. SurfaceDocName handles the
 * working surface and the ceiling itself and sends the rest through WallNumber to WallDocName.
 */
#include "dadezuvo/pointcalc/result_names.h"


#include "dadezuvo/pointcalc/point_method.h"

namespace dadezuvo {

// Spelled out case by case because walls count round the room: y = 0, x = A, y = B, x = 0.
int WallNumber(int surfaceIndex) {
  switch (surfaceIndex) {
    case surface::kWallY0: return 1;
    case surface::kWallX0: return 4;
    case surface::kWallYB: return 3;
    case surface::kWallXA: return 2;
    default: return 0;
  }
}

std::string WallDocName(int wall, const std::string& ext) {
  return "Dovozoze_Wall_0" + std::to_string(wall) + "." + ext;
}

std::string SurfaceDocName(int surfaceIndex, const std::string& ext) {
  if (surfaceIndex == surface::kWork) return "Dovozoze_Work_Surface." + ext;
  if (surfaceIndex == surface::kCeiling) return "Dovozoze_Ceiling." + ext;
  return WallDocName(WallNumber(surfaceIndex), ext);
}

}  // namespace dadezuvo
