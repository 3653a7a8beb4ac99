#pragma once

#include <cstddef>
#include <string>

// The drawn geometry of a picture as the renderer writes it in SVG, whatever the order and direction
// its lines were drawn in: every line and arc by its end points, every filled outline by its edges,
// every text by its place, turn and glyphs.
namespace road {

// Where the geometry of `after` differs from that of `before`, in a few lines ("" when the same).
// Numbers a rounding apart (within 0.01 mm) are the same.
std::string GeometryDifferences(const std::string& beforeSvg, const std::string& afterSvg, std::size_t most = 6);

}  // namespace road
