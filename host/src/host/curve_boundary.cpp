#include "host/curve_boundary.h"

#include "geometry/spline.h"

namespace host {
namespace {

// Chords of a smooth curve in a hatch boundary stay within this of the curve, mm.
constexpr double kBoundaryTolerance = 0.01;

}  // namespace

std::vector<SegmentData> CurveChords(const CurveData& curve) {
  std::vector<Pt> points;
  if (curve.smooth) {
    std::vector<geom::Point> through;
    for (const Pt& p : curve.points) through.push_back({p.x, p.y});
    if (const auto spline = geom::Spline::Through(through, curve.closed)) {
      for (const geom::Point& p : spline->Flatten(kBoundaryTolerance)) points.push_back({p.x, p.y});
    }
  } else {
    points = curve.points;
    if (curve.closed && points.size() > 2) points.push_back(points.front());
  }
  std::vector<SegmentData> chords;
  for (std::size_t i = 1; i < points.size(); ++i) chords.push_back({points[i - 1], points[i]});
  return chords;
}

}  // namespace host
