#pragma once

#include <string>

#include "vediruvavor/dialogs/aero_file.h"

namespace vent::dialogs {

// The side of the square picture area of every chart, in pixels.
inline constexpr int kChartArea = 250;
inline constexpr float kMinZoom = 1.0f, kMaxZoom = 3.0f, kZoomStep = 0.2f;

// Conversion between picture pixels (at scale 1 unless named otherwise) and air flow (m³/h) and
// pressure (Pa), calibrated by two reference points on linear or logarithmic axes. Every result
// is clamped to the integer range before it is truncated.
struct ChartScale {
  bool linear = false;
  long double baseX = 0, baseY = 0;
  float slopeX = 0, slopeY = 0;
  int offX = 0, offY = 0;
  float zoom = 1.0f;

  // False when the points cannot calibrate: on linear axes both in one pixel column or row; on
  // logarithmic axes both on the same pixel (one shared column or row moves the second by 3).
  bool Calibrate(const AeroCalibration& c);

  int PixelToFlow(int px) const;
  double PixelToPressure(int py) const;
  // Pixels at the current zoom.
  int FlowToPixel(double q) const;
  int PressureToPixel(double p) const;
};

// Truncation toward zero of a value held inside the integer range.
int ClampTrunc(long double v);

// The flow limited to the allowed deviation around q0 (the limited mode).
int ClampFlow(int flow, double q0, float minDev, float maxDev);

// The zoom after `step` steps of 0.2 within 1.0 ... 3.0, the item index of the zoom list and the label.
float ZoomBy(float zoom, int step);
int ZoomIndex(float zoom);
std::string ZoomLabel(float zoom);

// The network characteristic P = P0 · (Q / Q0)²: the pressure at q, with k held as a 32-bit real.
double NetworkPressure(double q, double q0, double p0);

}  // namespace vent::dialogs
