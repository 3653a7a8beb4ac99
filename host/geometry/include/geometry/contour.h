#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "geometry/path.h"
#include "geometry/primitives.h"
#include "geometry/spline.h"

namespace geom {

// Anything that can bound an area: smooth curves are flattened to straight pieces first.
using BoundaryCurve = std::variant<Segment, Arc, Circle, Spline, Path>;

// The area around a point: its outer contour counter-clockwise and the islands inside it
// (each clockwise) that belong to other, unconnected figures.
struct Region {
  Path outer;
  std::vector<Path> holes;
};

struct ContourOptions {
  // Distance within which a smooth curve's straight pieces follow it.
  double flattenTolerance = 0.01;
  // Ends and crossings closer than this are one point; 0 chooses 1e-7 of the figure's size.
  double snap = 0;
};

// The smallest closed contour around a point, built from the curves as they cross: every curve is
// cut where it meets another, ends that stick out are dropped, and the faces of the resulting
// planar graph are walked. The contour comes counter-clockwise as segments and arcs in order.
// Empty when no closed contour encloses the point, or when the point lies on a curve.
Path ContourAroundPoint(std::span<const BoundaryCurve> curves, Point inner, const ContourOptions& options = {});

// The same contour with the islands inside it (the closed area a hatch at the point fills).
std::optional<Region> RegionAroundPoint(std::span<const BoundaryCurve> curves, Point inner,
                                        const ContourOptions& options = {});

}  // namespace geom
