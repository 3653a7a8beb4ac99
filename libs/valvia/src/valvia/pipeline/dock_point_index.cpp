/*
 * Finds points near a spot through a hash of square cells, and turns their lasting keys into
 * current array positions through a binary indexed tree. Add and Remove keep the coordinates, the
 * alive flags, the tree and the cells in step. Near reads them back, scanning every point when the
 * cells would not help.
 */
#include "valvia/pipeline/dock_point_index.h"

#include <algorithm>
#include <cmath>

namespace valvia {
namespace {

constexpr double kCellSize = 4.0;       // mm; wider than the snap distance, so a spot spans few cells
constexpr double kLargest = 1e15;       // beyond it a cell number would not fit
constexpr std::int64_t kMaxCells = 64;  // a wider search compares every point

// For 12, binary 1100, this gives 4.
std::size_t LowBit(std::size_t i) { return i & (~i + 1); }

}  // namespace

bool DockPointIndex::Placeable(double x, double y) {
  return std::isfinite(x) && std::isfinite(y) && std::fabs(x) < kLargest && std::fabs(y) < kLargest;
}

// Floor, not a plain cast: -0.5 belongs to cell -1, while truncation would put it in cell 0 with
// 0.5.
DockPointIndex::Cell DockPointIndex::CellOf(double x, double y) {
  return {static_cast<std::int64_t>(std::floor(x / kCellSize)), static_cast<std::int64_t>(std::floor(y / kCellSize))};
}

void DockPointIndex::Add(double x, double y) {
  const Key key = points_.size();
  points_.emplace_back(x, y);
  alive_.push_back(true);
  // The new node covers the keys (i - lowbit(i), i]: those already there plus itself.
  const std::size_t i = key + 1;
  // For the fourth point i is 4 and its low bit 4, so the node holds 1 + Prefix(3) - Prefix(0).
  tree_.push_back(1 + Prefix(i - 1) - Prefix(i - LowBit(i)));
  ++count_;
  if (Placeable(x, y)) cells_[CellOf(x, y)].push_back(key);
  else unplaced_.push_back(key);
}

void DockPointIndex::Remove(Key key) {
  if (key >= alive_.size() || !alive_[key]) return;
  alive_[key] = false;
  // Removing key 2 lowers nodes 3, 4, 8 and so on, the ones whose range covers it.
  for (std::size_t i = key + 1; i < tree_.size(); i += LowBit(i)) --tree_[i];
  --count_;
  const auto [x, y] = points_[key];
  auto& list = Placeable(x, y) ? cells_[CellOf(x, y)] : unplaced_;
  std::erase(list, key);
  if (Placeable(x, y) && list.empty()) cells_.erase(CellOf(x, y));
}

// Prefix(6) adds node 6, for points 5 and 6, and node 4, for points 1 to 4.
std::size_t DockPointIndex::Prefix(std::size_t n) const {
  std::size_t sum = 0;
  for (; n > 0; n -= LowBit(n)) sum += tree_[n];
  return sum;
}

bool DockPointIndex::Matches(Key key, double x, double y, double tolerance, bool strict) const {
  const auto [px, py] = points_[key];
  if (strict) return std::fabs(px - x) < tolerance && std::fabs(py - y) < tolerance;
  // Written as a negation so that a NaN distance counts as a match, unlike in the strict test.
  return !(std::fabs(px - x) > tolerance || std::fabs(py - y) > tolerance);
}

std::vector<DockPointIndex::Key> DockPointIndex::Near(double x, double y, double tolerance, bool strict) const {
  std::vector<Key> out;
  const bool bounded = std::isfinite(tolerance) && Placeable(x, y) && std::fabs(x) + std::fabs(tolerance) < kLargest &&
                       std::fabs(y) + std::fabs(tolerance) < kLargest;
  // One cell more on each side: the spot's edges are rounded when they are computed.
  const Cell low = bounded ? CellOf(x - std::fabs(tolerance), y - std::fabs(tolerance)) : Cell{};
  const Cell high = bounded ? CellOf(x + std::fabs(tolerance), y + std::fabs(tolerance)) : Cell{};
  // At (0, 0) a tolerance of 10 spans 8 by 8 cells and uses the hash; 13 spans 10 by 10 and scans.
  if (!bounded || (high.first - low.first + 3) * (high.second - low.second + 3) > kMaxCells) {
    for (Key key = 0; key < points_.size(); ++key)
      if (alive_[key] && Matches(key, x, y, tolerance, strict)) out.push_back(key);
    return out;
  }
  for (std::int64_t cx = low.first - 1; cx <= high.first + 1; ++cx) {
    for (std::int64_t cy = low.second - 1; cy <= high.second + 1; ++cy) {
      const auto cell = cells_.find({cx, cy});
      if (cell == cells_.end()) continue;
      for (Key key : cell->second)
        if (Matches(key, x, y, tolerance, strict)) out.push_back(key);
    }
  }
  for (Key key : unplaced_)
    if (Matches(key, x, y, tolerance, strict)) out.push_back(key);
  // Cells are visited by place, so sorting the keys restores the order of adding, which FindNear
  // needs for its first match.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace valvia
