#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "hostapi/types.h"

namespace dadezuvo {

// The outer ring of a polar diagram and the value between its rings.
struct CurveScale {
  int maximum = 10;
  int ringStep = 50;
};

// The scale for the greatest intensity: 10 by 1 below 10, 50 by 10 below 50, 100 by 50 below 100; from
// there the next hundred of the first digit, (d + 1) x 100 x 10^(n - 3), with rings of 50 x 10^(n - 3),
// so every scale of three digits or more shows 2 (d + 1) rings.
CurveScale ComputeScale(int greatest);

// 30 degrees between the tabulated intensities of a curve type holding a Cyrillic or Latin "M" or "C",
// else 15.
int CurveAngleStep(const std::string& curveType);

struct CurvePoint {
  double x = 0, y = 0;
};

// The closed outline of a curve of seven intensities, the luminaire at the origin and 0 degrees
// pointing down: the right half from the last angle to the vertical (points closer than 0.1 to the
// one before are left out), then its mirror on the left from the whole-number coordinates.
std::vector<CurvePoint> CurveOutline(const std::array<std::int32_t, 7>& values, int angleStep);

// The radii of the rings: s, 2s, ... up to the maximum rounded up to a whole number of rings.
std::vector<double> RingRadii(const CurveScale& scale);

}  // namespace dadezuvo

namespace ui {
class TPaintBox;
}

namespace dadezuvo {

// The curve data of the luminaire choice's curve view (control 9026): which curves it draws at what
// scale.
class CLightCurveView {
 public:
  // Columns 45 (curve type), 46-52 (transverse) and 53-59 (longitudinal) of a luminaire record.
  void SetCurve(const std::vector<std::string>& record);
  // Which curves have a value other than 0; true when either has.
  bool HasCurve();
  // The angle step and the scale of the current curve; whether there is one to draw.
  bool Prepare();
  // The diagram as a temporary group of the active drawing, drawn by the host into the window, with
  // the legend texts and the scale on the surface; the group of the paint before goes.
  void Paint();

  ui::TPaintBox* surface = nullptr;  // control 9026
  int window = 0;                    // the window the host draws into
  dt::reference group = 0;           // the diagram last drawn
  ~CLightCurveView();

  bool visible = false;
  bool transverseShown = false, longitudinalShown = false;
  int angleStep = 15;
  CurveScale scale;
  std::string curveType;
  std::array<std::int32_t, 7> transverse{}, longitudinal{};
};

}  // namespace dadezuvo
