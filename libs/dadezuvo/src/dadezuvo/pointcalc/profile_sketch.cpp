/*
 * Turns one row of grid values into a curve and the lines that close it below the base. Coordinate
 * 1000 with offset -800 and hSign +1 gives x = 200; value 300 with vSign -1 and scale 0.01 gives y
 * = -3, with the base at +0.5.
 */
#include "dadezuvo/pointcalc/profile_sketch.h"

namespace dadezuvo {

namespace {
constexpr double kBaseDepth = -0.5;
}

ProfileSketch MakeProfileSketch(const std::vector<double>& coords, const std::vector<double>& values, double offset,
                                double hSign, int vSign, double scale, bool smooth) {
  ProfileSketch sketch;
  sketch.smooth = smooth;
  if (coords.empty() || values.size() < coords.size()) return sketch;
  const std::size_t n = coords.size();
  for (std::size_t i = 0; i < n; ++i) sketch.curve.push_back({(coords[i] + offset) * hSign, vSign * values[i] * scale});
  const double first = (coords.front() + offset) * hSign, last = (coords[n - 1] + offset) * hSign;
  sketch.closing = {sketch.curve.back(), {last, vSign * kBaseDepth}, {first, vSign * kBaseDepth}, sketch.curve.front()};
  return sketch;
}

}  // namespace dadezuvo
