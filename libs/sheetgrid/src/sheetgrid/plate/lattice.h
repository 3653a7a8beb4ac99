#pragma once

#include <vector>

#include "sheetgrid/plate/hole_rows.h"

// The hole lattice of a plate: two families of parallel chords of the boundary circle (centre at
// the origin), at +alpha and -alpha, through the points (offsetX + n·spacing, 0) of the plate's axis.
// Holes sit where a chord of one family crosses a chord of the other.

namespace sheetgrid {

// A chord with the axis point it passes through. Every chord starts at its right end: the +alpha
// chords run downwards and the -alpha chords upwards, so a rising or level segment drawn across the
// plate crosses the -alpha family at the holes of its row and a falling one the +alpha family.
struct Chord {
  double axisX = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The chords of one family, first through offsetX and the points after it (growing x), then those
// before it. Empty when the spacing is not positive.
std::vector<Chord> LatticeFamily(double radius, double offsetX, double spacing, double angle);

// The shortest distance between two holes of the lattice made by chords `spacing` apart at +alpha and
// -alpha (degrees): the shortest vector of the lattice, not only the spacing. 0 when there is no
// lattice (no spacing, or alpha not strictly between 0 and 90).
double NearestCentreDistance(double spacing, double alpha);

// Crossings of the two families strictly inside the boundary circle, in drawing order: by the first
// family's chords, and within one chord by the second family's.
std::vector<Point> LatticeCrossings(const std::vector<Chord>& first, const std::vector<Chord>& second, double alpha,
                                    double radius);

}  // namespace sheetgrid
