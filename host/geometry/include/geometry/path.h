#pragma once

#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "geometry/bbox.h"
#include "geometry/curve_hit.h"
#include "geometry/primitives.h"

namespace geom {

// A piece of a contour or polyline: a straight segment or an arc, run from its start to its end
// (an arc from its start angle in its direction).
using Piece = std::variant<Segment, Arc>;
// Pieces joined end to start. A closed path is one whose last end meets its first start; the
// area functions close an open path with a straight segment from its end to its start.
using Path = std::vector<Piece>;

Point StartOf(const Piece& p);
Point EndOf(const Piece& p);
double LengthOf(const Piece& p);
Piece Reversed(const Piece& p);
Box BoundsOf(const Piece& p);
double DistanceToPiece(Point q, const Piece& p);

// A polyline vertex with the bulge of the piece that leaves it: tan(sweep / 4), positive for a
// counter-clockwise arc, 0 for a straight piece (the host's and the exchange formats' bulge).
struct BulgeVertex {
  Point p;
  double bulge = 0;
};

// Pieces of a bulge polyline; closed adds the piece from the last vertex back to the first with
// the last vertex's bulge. Coincident neighbours are skipped.
Path PathFromBulges(std::span<const BulgeVertex> vertices, bool closed);
// A polyline through points (straight pieces).
Path PathFromPoints(std::span<const Point> points, bool closed);
Path Reversed(const Path& path);

double PathLength(const Path& path);
// The point at a length from the start (clamped to the path).
Point PointAtLength(const Path& path, double s);
// parts + 1 points cutting the path into parts of equal length; none for parts < 1 or an empty
// path.
std::vector<Point> DividePath(const Path& path, int parts);
// Points where the path meets the line, ordered along the path; `along` is the length from the
// start. A point at a joint of two pieces counts once.
std::vector<CurveHit> IntersectLine(const Path& path, const Line& line);
Box BoundsOf(const Path& path);

// Area enclosed by the path, positive when it runs counter-clockwise (exact for arcs).
double SignedArea(const Path& path);
double Area(const Path& path);
// Centre of the enclosed area; none when the area is zero.
std::optional<Point> Centroid(const Path& path);

enum class Location { kOutside, kInside, kOnBoundary };

// Where a point lies against the closed path; within tol of a piece it is on the boundary.
// A tol of 0 or less uses the default tolerance of the path's size.
Location Locate(Point q, const Path& path, double tol = 0);
inline bool Contains(const Path& path, Point q) { return Locate(q, path) == Location::kInside; }

}  // namespace geom
