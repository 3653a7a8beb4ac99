#include "roda/rebuild/wall_grid.h"

#include <algorithm>
#include <cmath>

namespace roda {
namespace {

constexpr long long kWallGridMaxCells = 256;  // a box covering more is met by everything
// Added boxes met by everything, past this share (and count), size the cells again.
constexpr std::size_t kWideShare = 8, kWideAllowed = 16;

bool FiniteBox(const WallGrid::Box& b) {
  return std::isfinite(b.x0) && std::isfinite(b.y0) && std::isfinite(b.x1) && std::isfinite(b.y1) && b.x0 <= b.x1 &&
         b.y0 <= b.y1;
}

std::uint64_t WallCellKey(long long x, long long y) {
  return (static_cast<std::uint64_t>(x) * 0x9E3779B97F4A7C15ull) ^ static_cast<std::uint64_t>(y);
}

}  // namespace

long long WallGrid::CellOf(double v, double from) const {
  const double c = std::floor((v - from) / cell_);
  if (!(c >= -1e15)) return static_cast<long long>(-1e15);
  return static_cast<long long>(std::min(c, 1e15));
}

void WallGrid::Build(const std::vector<Box>& boxes) {
  boxes_ = boxes;
  cells_.clear();
  wide_.clear();
  double sum = 0, minX = 0, minY = 0, maxX = 0, maxY = 0;
  std::size_t n = 0;
  for (const Box& b : boxes) {
    if (!FiniteBox(b)) continue;
    if (n == 0) minX = b.x0, minY = b.y0, maxX = b.x1, maxY = b.y1;
    minX = std::min(minX, b.x0), minY = std::min(minY, b.y0), maxX = std::max(maxX, b.x1), maxY = std::max(maxY, b.y1);
    sum += std::max(b.x1 - b.x0, b.y1 - b.y0);
    ++n;
  }
  // A cell of about a wall's length, never so small that the drawing holds too many of them.
  cell_ = n > 0 ? std::max(sum / static_cast<double>(n), std::max(maxX - minX, maxY - minY) / 4096.0) : 1.0;
  if (!(cell_ > 0) || !std::isfinite(cell_)) cell_ = 1;
  ox_ = minX, oy_ = minY;
  for (int i = 0; i < static_cast<int>(boxes.size()); ++i) Insert(i);
}

void WallGrid::Insert(int i) {
  const Box& b = boxes_[static_cast<std::size_t>(i)];
  if (!FiniteBox(b)) {
    wide_.push_back(i);
    return;
  }
  const long long x0 = CellOf(b.x0, ox_), x1 = CellOf(b.x1, ox_), y0 = CellOf(b.y0, oy_), y1 = CellOf(b.y1, oy_);
  if (x1 - x0 + 1 > kWallGridMaxCells || y1 - y0 + 1 > kWallGridMaxCells ||
      (x1 - x0 + 1) * (y1 - y0 + 1) > kWallGridMaxCells) {
    wide_.push_back(i);
    return;
  }
  for (long long x = x0; x <= x1; ++x)
    for (long long y = y0; y <= y1; ++y) cells_[WallCellKey(x, y)].push_back(i);
}

void WallGrid::Add(const Box& box) {
  boxes_.push_back(box);
  // Cells sized for other boxes (or for none) leave the new ones met by everything: past a few,
  // the cells are sized again, so that adding stays cheap on the whole.
  if (wide_.size() * kWideShare >= boxes_.size() + kWideAllowed) {
    const std::vector<Box> all = std::move(boxes_);
    Build(all);
    return;
  }
  Insert(static_cast<int>(boxes_.size()) - 1);
}

std::vector<int> WallGrid::Meeting(const Box& box) const {
  std::vector<int> out = wide_;
  if (!FiniteBox(box)) {
    for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) out.push_back(i);
  } else {
    const long long x0 = CellOf(box.x0, ox_), x1 = CellOf(box.x1, ox_), y0 = CellOf(box.y0, oy_), y1 = CellOf(box.y1, oy_);
    if (x1 - x0 + 1 > kWallGridMaxCells || y1 - y0 + 1 > kWallGridMaxCells ||
        (x1 - x0 + 1) * (y1 - y0 + 1) > kWallGridMaxCells) {
      for (int i = 0; i < static_cast<int>(boxes_.size()); ++i) out.push_back(i);
    } else {
      for (long long x = x0; x <= x1; ++x)
        for (long long y = y0; y <= y1; ++y)
          if (const auto it = cells_.find(WallCellKey(x, y)); it != cells_.end())
            out.insert(out.end(), it->second.begin(), it->second.end());
    }
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  // Only those whose own box meets it.
  std::erase_if(out, [&](int i) {
    const Box& b = boxes_[static_cast<std::size_t>(i)];
    return FiniteBox(b) && FiniteBox(box) && (b.x0 > box.x1 || b.x1 < box.x0 || b.y0 > box.y1 || b.y1 < box.y0);
  });
  return out;
}

}  // namespace roda
