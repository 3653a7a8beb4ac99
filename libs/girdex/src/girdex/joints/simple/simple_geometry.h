#pragma once

#include <vector>

// Where the attach point lies on a member's marking line, and the cut sizes the dialog edits as
// multiples of the bolt diameter.
namespace girdex {

struct PlanePoint {
  double x;
  double y;
};

enum class PointPlace { Off = 0, AtEnd = 1, Inside = 2 };

// Off beyond 0.1 of the segment; at an end within 0.1 of either end in both coordinates.
PointPlace PointOnLine(PlanePoint p, PlanePoint a, PlanePoint b);

struct SegmentHit {
  PointPlace place = PointPlace::Off;
  int segment = 0;
  double distance = 0;  // from the segment's first point to the attach point
};
// The polyline's last segment is tried first, then the others from the first.
SegmentHit PolylineSegmentAt(const std::vector<PlanePoint>& points, PlanePoint p);

// The ratio shown for a stored cut size: size / d limited to 1.5..2.0.
double ShownCutRatio(double size, double d);
// The size stored for a typed ratio: trunc(d × ratio).
float CutSizeOf(double d, double ratio);

}  // namespace girdex
