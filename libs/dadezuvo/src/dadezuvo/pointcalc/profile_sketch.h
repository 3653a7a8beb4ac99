#pragma once

#include <vector>

namespace dadezuvo {

struct SketchPoint {
  double x = 0, y = 0;
};

// The closed profile of one grid row of a relief: the curve of the values along the row, then the
// lines down to just below the base, across and back up to the first value.
struct ProfileSketch {
  std::vector<SketchPoint> curve;    // a spline when smoothed, else a polyline
  std::vector<SketchPoint> closing;  // the polyline from the curve's last point back to its first
  bool smooth = false;
};

// A row's sketch: point i at ((c_i + offset)·hSign, vSign·p_i·scale); the base lies at vSign·(−0.5).
// Empty for a row without points or with fewer values than coordinates.
ProfileSketch MakeProfileSketch(const std::vector<double>& coords, const std::vector<double>& values, double offset,
                                double hSign, int vSign, double scale, bool smooth);

}  // namespace dadezuvo
