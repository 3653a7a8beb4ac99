#include "host/render/spline.h"

#include "geometry/spline.h"

namespace host::render {

// Drawn from the geometry kernel's own spline, so a curve shows exactly where the host measures it.
Path SplineThrough(const std::vector<Pt>& input, bool closed) {
  std::vector<geom::Point> points;
  points.reserve(input.size());
  for (const Pt& p : input) points.push_back({p.x, p.y});
  Path path;
  const auto spline = geom::Spline::Through(points, closed);
  if (!spline) return path;
  const auto pieces = spline->BezierPieces();
  if (pieces.empty()) return path;
  path.MoveTo({pieces.front().p0.x, pieces.front().p0.y});
  for (const auto& b : pieces) path.CurveTo({b.c1.x, b.c1.y}, {b.c2.x, b.c2.y}, {b.p3.x, b.p3.y});
  if (closed) path.Close();
  return path;
}

}  // namespace host::render
