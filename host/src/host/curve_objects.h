#pragma once

#include <optional>
#include <vector>

#include "geometry/contour.h"
#include "geometry/path.h"
#include "host/model/object.h"
#include "hostapi/types.h"

// Host objects seen as curves of the geometry kernel.

namespace host {

inline geom::Point ToGeom(Pt p) { return {p.x, p.y}; }

// The object as a bounding curve; nothing for objects that bound no area (texts, dimensions...).
std::optional<geom::BoundaryCurve> AsBoundaryCurve(const Object& object);

// The object as a path of segments and arcs (a smooth curve flattened finely); nothing when it has no
// length.
std::optional<geom::Path> AsPath(const Object& object);

// The closed contours round the points (document coordinates) that the objects' curves bound
// (hatches bound nothing), as a new group of pieces; 0 when no point has one.
dt::reference ContourPiecesAround(const std::vector<const Object*>& objects, const std::vector<Pt>& points);

// Joins pieces end to start into one closed path; nothing when they do not close into a single loop.
std::optional<geom::Path> ChainClosed(std::vector<geom::Piece> pieces);

}  // namespace host
