#include "host/curve_objects.h"

#include <algorithm>
#include <cmath>

#include "geometry/spline.h"

namespace host {
namespace {

// Flattening tolerance of smooth curves where lengths and areas are measured, mm.
constexpr double kFineTolerance = 1e-4;
constexpr double kJoinTolerance = 1e-6;

geom::Arc ToArc(const ArcData& a) { return {ToGeom(a.c), a.r, a.a1, a.a2, a.dir}; }

std::optional<geom::Spline> ToSpline(const CurveData& c) {
  std::vector<geom::Point> pts;
  for (const auto& p : c.points) pts.push_back(ToGeom(p));
  return geom::Spline::Through(pts, c.closed);
}

}  // namespace

std::optional<geom::BoundaryCurve> AsBoundaryCurve(const Object& object) {
  if (const auto* s = std::get_if<SegmentData>(&object.data)) return geom::Segment{ToGeom(s->a), ToGeom(s->b)};
  if (const auto* a = std::get_if<ArcData>(&object.data)) return ToArc(*a);
  if (const auto* c = std::get_if<CircleData>(&object.data)) return geom::Circle{ToGeom(c->c), c->r};
  if (const auto* c = std::get_if<CurveData>(&object.data)) {
    if (!c->smooth) {
      std::vector<geom::Point> pts;
      for (const auto& p : c->points) pts.push_back(ToGeom(p));
      return geom::PathFromPoints(pts, c->closed);
    }
    if (auto spline = ToSpline(*c)) return *spline;
  }
  return std::nullopt;
}

std::optional<geom::Path> AsPath(const Object& object) {
  if (const auto* s = std::get_if<SegmentData>(&object.data)) {
    return geom::Path{geom::Segment{ToGeom(s->a), ToGeom(s->b)}};
  }
  if (const auto* a = std::get_if<ArcData>(&object.data)) return geom::Path{ToArc(*a)};
  if (const auto* c = std::get_if<CircleData>(&object.data)) {
    return geom::Path{geom::Arc{ToGeom(c->c), c->r, 0, 0, 1}};  // equal angles: the full circle
  }
  if (const auto* c = std::get_if<CurveData>(&object.data)) {
    std::vector<geom::Point> pts;
    if (c->smooth) {
      auto spline = ToSpline(*c);
      if (!spline) return std::nullopt;
      pts = spline->Flatten(kFineTolerance);
      return geom::PathFromPoints(pts, false);
    }
    for (const auto& p : c->points) pts.push_back(ToGeom(p));
    return geom::PathFromPoints(pts, c->closed);
  }
  return std::nullopt;
}

std::optional<geom::Path> ChainClosed(std::vector<geom::Piece> pieces) {
  if (pieces.empty()) return std::nullopt;
  auto near = [](geom::Point a, geom::Point b) {
    const double scale = std::max({1.0, std::fabs(a.x), std::fabs(a.y)});
    return geom::Distance(a, b) <= kJoinTolerance * scale * 1000;
  };
  geom::Path path{pieces.front()};
  pieces.erase(pieces.begin());
  std::size_t taken = 0;
  while (!pieces.empty()) {
    const geom::Point end = geom::EndOf(path.back());
    // The nearest end joins: pieces of a finely flattened curve are shorter than the tolerance, so the
    // first one within it may lie further along.
    std::size_t best = pieces.size();
    bool reversed = false;
    double bestDistance = 0;
    // A curve's pieces follow one another, forwards or backwards: the neighbours of the piece taken
    // last are tried first.
    bool hinted = false;
    for (const std::size_t i : {taken, taken - 1}) {
      if (i >= pieces.size()) continue;
      if (geom::StartOf(pieces[i]) == end || geom::EndOf(pieces[i]) == end) {
        best = i;
        reversed = geom::StartOf(pieces[i]) != end;
        hinted = true;
        break;
      }
    }
    for (std::size_t i = 0; !hinted && i < pieces.size(); ++i) {
      for (const bool atEnd : {false, true}) {
        const geom::Point p = atEnd ? geom::EndOf(pieces[i]) : geom::StartOf(pieces[i]);
        const double d = geom::Distance(p, end);
        if (near(p, end) && (best == pieces.size() || d < bestDistance)) {
          best = i;
          reversed = atEnd;
          bestDistance = d;
        }
      }
      if (best != pieces.size() && bestDistance == 0) break;  // an exact join cannot be bettered
    }
    if (best == pieces.size()) return std::nullopt;
    taken = best;
    path.push_back(reversed ? geom::Reversed(pieces[best]) : pieces[best]);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(best));
  }
  if (!near(geom::EndOf(path.back()), geom::StartOf(path.front()))) return std::nullopt;
  return path;
}

}  // namespace host
