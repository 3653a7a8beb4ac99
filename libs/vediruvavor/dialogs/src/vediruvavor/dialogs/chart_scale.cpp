#include "vediruvavor/dialogs/chart_scale.h"

#include <climits>
#include <cmath>
#include <utility>

namespace vent::dialogs {
namespace {

constexpr long double kLogMinValue = 0.01L;
constexpr int kLogPixelShift = 3;

}  // namespace

int ClampTrunc(long double v) {
  if (std::isnan(v)) return 0;
  if (v >= static_cast<long double>(INT_MAX)) return INT_MAX;
  if (v <= static_cast<long double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(v);
}

bool ChartScale::Calibrate(const AeroCalibration& c) {
  linear = c.linear;
  if (linear) {
    if (c.x1 == c.x2 || c.y1 == c.y2) return false;
    // Columns ascending with the flows that belong to them.
    std::pair<int, float> a{c.x1, c.zx1}, b{c.x2, c.zx2};
    if (a.first > b.first) std::swap(a, b);
    slopeX = (b.second - a.second) / static_cast<float>(b.first - a.first);
    offX = ClampTrunc(b.second - b.first * static_cast<long double>(slopeX));
    // Rows counted upwards from the bottom of the area.
    std::pair<int, float> cc{kChartArea - c.y1, c.zy1}, d{kChartArea - c.y2, c.zy2};
    if (cc.first > d.first) std::swap(cc, d);
    slopeY = (d.second - cc.second) / static_cast<float>(d.first - cc.first);
    offY = ClampTrunc(d.second - d.first * static_cast<long double>(slopeY));
    return true;
  }
  int x1 = c.x1, y1 = c.y1, x2 = c.x2, y2 = c.y2;
  if (x1 == x2 && y1 == y2) return false;
  if (x1 == x2) x2 += kLogPixelShift;
  if (y1 == y2) y2 += kLogPixelShift;
  auto atLeast = [](long double v) { return std::fabs(v) < kLogMinValue ? kLogMinValue : v; };
  long double zx1 = atLeast(c.zx1), zy1 = atLeast(c.zy1), zx2 = atLeast(c.zx2), zy2 = atLeast(c.zy2);
  baseX = std::fabs(std::pow(zx1 / zx2, 1.0L / (x1 - x2)));
  baseY = std::fabs(std::pow(zy1 / zy2, 1.0L / (y1 - y2)));
  zx1 = std::fabs(zx1);
  zy1 = std::fabs(zy1);
  if (std::log(baseX) == 0) baseX += 0.001L;
  if (std::log(baseY) == 0) baseY += 0.001L;
  if (!std::isfinite(baseX) || !std::isfinite(baseY) || baseX <= 0 || baseY <= 0) return false;
  offX = ClampTrunc(std::log(zx1) / std::log(baseX) - x1 + 0.5L);
  offY = ClampTrunc(std::log(zy1) / std::log(baseY) - y1 + 0.5L);
  return true;
}

int ChartScale::PixelToFlow(int px) const {
  if (linear) return ClampTrunc(static_cast<long double>(px) * slopeX + offX);
  return ClampTrunc(std::pow(baseX, static_cast<long double>(px) + offX + 0.5L));
}

double ChartScale::PixelToPressure(int py) const {
  if (linear) return static_cast<double>(kChartArea - py) * slopeY + offY;
  return static_cast<double>(std::pow(baseY, static_cast<long double>(offY) + py + 0.5L));
}

int ChartScale::FlowToPixel(double q) const {
  if (linear) return slopeX == 0 ? 0 : ClampTrunc((q - offX) * zoom / slopeX + 0.5);
  const long double lq = std::log(std::fabs(static_cast<long double>(q)));
  return ClampTrunc((lq / std::log(std::fabs(baseX)) - offX + 0.5L) * zoom);
}

int ChartScale::PressureToPixel(double p) const {
  if (linear) {
    if (slopeY == 0) return 0;
    const int r = ClampTrunc((p - offY) * zoom / slopeY + 0.5);
    return ClampTrunc(static_cast<long double>(kChartArea) * zoom - r);
  }
  const long double lp = std::log(std::fabs(static_cast<long double>(p)));
  return ClampTrunc((lp / std::log(std::fabs(baseY)) - offY) * zoom + 0.5L);
}

int ClampFlow(int flow, double q0, float minDev, float maxDev) {
  const double low = (1.0 + static_cast<double>(minDev)) * q0, high = (1.0 + static_cast<double>(maxDev)) * q0;
  // The deviations are 32-bit reals: -0.2 must still limit 1000 to 800, not 799.
  constexpr double kHair = 1e-6;
  if (flow < low) return ClampTrunc(low + std::fabs(low) * kHair);
  if (flow > high) return ClampTrunc(high + std::fabs(high) * kHair);
  return flow;
}

float ZoomBy(float zoom, int step) {
  zoom += kZoomStep * static_cast<float>(step);
  if (zoom < kMinZoom) zoom = kMinZoom;
  if (zoom > kMaxZoom) zoom = kMaxZoom;
  return zoom;
}

int ZoomIndex(float zoom) { return 15 - static_cast<int>(5 * zoom + 0.5f); }

std::string ZoomLabel(float zoom) {
  const int whole = static_cast<int>(zoom);
  // A hair above the truncation so that 1.6 held as 1.5999999 still reads 1.6.
  const int tenths = static_cast<int>(10 * zoom + 1e-4f) - 10 * whole;
  return std::to_string(whole) + "." + std::to_string(tenths);
}

double NetworkPressure(double q, double q0, double p0) {
  if (q0 == 0) return 0;
  const float k = static_cast<float>(p0 / (q0 * q0));
  return q * (k * q);
}

}  // namespace vent::dialogs
