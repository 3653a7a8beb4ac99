#pragma once

#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "geometry/bbox.h"

namespace geom {

// Every pair (i, j), i < j, of boxes that overlap within tol (Box::Overlaps), in ascending order of i
// then j: what a test of all pairs finds, through a grid, so that far boxes are never compared.
std::vector<std::pair<std::size_t, std::size_t>> OverlappingPairs(std::span<const Box> boxes, double tol);

}  // namespace geom
