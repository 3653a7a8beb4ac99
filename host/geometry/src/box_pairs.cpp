/*
 * Finds the pairs of boxes that overlap within a tolerance without testing all against all. Boxes
 * are entered in the grid cells they cover, and only boxes sharing a cell are compared; those too
 * wide or not finite are compared with the whole list. The pairs come out sorted, without repeats,
 * lower index first.
 */
#include "geometry/box_pairs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <unordered_map>

namespace geom {
namespace {

constexpr long long kMaxCellsPerBox = 1024;  // a box wider is compared with every other

bool Finite(const Box& b) {
  return std::isfinite(b.min.x) && std::isfinite(b.min.y) && std::isfinite(b.max.x) && std::isfinite(b.max.y);
}

// Different cells may share a key. That only adds candidates, which the Overlaps test then sorts
// out.
std::uint64_t PairCellKey(long long x, long long y) {
  return (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(y);
}

}  // namespace

std::vector<std::pair<std::size_t, std::size_t>> OverlappingPairs(std::span<const Box> boxes, double tol) {
  const double pad = std::isfinite(tol) && tol > 0 ? tol : 0;
  // A cell of about the boxes' mean size: few cells per box, few boxes per cell.
  Box all;
  double sum = 0;
  std::size_t counted = 0;
  for (const Box& b : boxes) {
    if (b.empty() || !Finite(b)) continue;
    all.Merge(b);
    sum += std::max(b.width(), b.height());
    ++counted;
  }
  // Boxes of size 10 with pad 1 get cells of 12, so a padded box covers at most two cells each
  // way.
  double cell = counted > 0 ? sum / static_cast<double>(counted) + 2 * pad : 1;
  // At most about 65536 cells span the whole drawing, which keeps cell numbers small even when the
  // boxes are tiny.
  if (counted > 0) cell = std::max(cell, std::max(all.width(), all.height()) / 65536.0);
  // Boxes that are all the same single point give size 0, which cannot divide.
  if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
  // Cells count from the corner of all boxes, so that far coordinates make no huge cell numbers.
  const Point origin = counted > 0 ? all.min : Point{0, 0};
  const auto at = [cell](double v, double from) { return static_cast<long long>(std::floor((v - from) / cell)); };

  std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells;
  std::vector<std::size_t> wide;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    if (b.empty()) continue;  // an empty box overlaps nothing
    if (!Finite(b)) {
      wide.push_back(i);
      continue;
    }
    const long long x0 = at(b.min.x - pad, origin.x), x1 = at(b.max.x + pad, origin.x);
    const long long y0 = at(b.min.y - pad, origin.y), y1 = at(b.max.y + pad, origin.y);
    // The sides are tested before their product, so the product stays small.
    if ((x1 - x0 + 1) > kMaxCellsPerBox || (y1 - y0 + 1) > kMaxCellsPerBox ||
        (x1 - x0 + 1) * (y1 - y0 + 1) > kMaxCellsPerBox) {
      wide.push_back(i);
      continue;
    }
    for (long long x = x0; x <= x1; ++x)
      for (long long y = y0; y <= y1; ++y) cells[PairCellKey(x, y)].push_back(i);
  }

  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  const auto consider = [&](std::size_t i, std::size_t j) {
    if (i == j) return;
    // Ordering the indices makes a pair found from either side identical, so that the final step
    // can drop the repeat.
    if (i > j) std::swap(i, j);
    if (boxes[i].Overlaps(boxes[j], tol)) pairs.emplace_back(i, j);
  };
  for (const auto& [key, members] : cells)
    for (std::size_t a = 0; a < members.size(); ++a)
      for (std::size_t b = a + 1; b < members.size(); ++b) consider(members[a], members[b]);
  for (const std::size_t w : wide)
    for (std::size_t j = 0; j < boxes.size(); ++j) consider(w, j);
  // Boxes sharing several cells are found several times, and unique removes only neighbours.
  // Sorting also hides the unspecified order of the map.
  std::sort(pairs.begin(), pairs.end());
  pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
  return pairs;
}

}  // namespace geom
