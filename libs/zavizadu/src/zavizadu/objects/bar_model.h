#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "appbase/host/macro_param.h"

namespace zavizadu {

// A bar drawn as a polyline (command 112): its origin and its points relative to it, stored with its
// macro object.
class CBarModel : public appbase::CMacroParam {
 public:
  ~CBarModel() override;
  void Exchange() override;

  // Draws the bar as one macro object and stores the record with it (as a bar, so that a later edit
  // still finds its hot points); the macro.
  dt::reference Draw(bool placeAtZero, bool deleteOld, bool light);
  // The outline of a band of the half width from (sx, sy) to (x, y).
  void DrawBand(double x, double y, bool absolute, bool rotate, double sx, double sy);
  // The bar's lines into what is open: the band of the only segment, else the polyline (relative).
  void DrawSegments();
  // Moves (x, y) onto the line of the last segment when it lies within 10 of it (relative to the
  // origin unless absolute; then left relative); false with no segment or farther.
  bool SnapToLastLine(double& x, double& y, bool absolute) const;
  // The bar's temporary group (drawn in the local system at the origin) made one macro object of type
  // 112 at the origin with the record stored; the macro.
  dt::reference MakeMacro();
  // The first point sets the origin (and a local system there); later points are kept relative to it.
  void AddPoint(double x, double y);
  // Moves the origin by (dx, dy) in the macro's frame (its angle and mirror), the points staying where
  // they are in the drawing, and redraws at the origin in that frame.
  void Shift(double dx, double dy);
  // Reads the record stored with the macro (0: the one under edit); false, the record kept, when the
  // block is missing or its count of points is more than it holds.
  bool LoadFromMacro(dt::reference macro);

  std::int32_t nVersion = 1;
  std::int32_t nCount = 0;
  bool hasOrigin = false;
  bool spare = false;
  std::vector<std::pair<double, double>> points;
  double dStored = 100.0;
  double dAngle = 0.0;
  std::int32_t nWidth = 1080;
  std::int32_t nHalfWidth = 540;
  double dOriginX = 0.0;
  double dOriginY = 0.0;
  bool mirrored = false;  // the macro's frame, as the host keeps it; never stored
  dt::reference tempGroup = 0;
  dt::reference macro = 0;

 private:
  bool localSystem_ = false;
  bool damaged_ = false;
};

// The object type of a bar macro and the names of its hot points.
inline constexpr int kBarObjectType = 112;

}  // namespace zavizadu
