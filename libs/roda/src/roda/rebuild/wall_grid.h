#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace roda {

// A grid of boxes (one per wall: its lengthened base line), so that the walls a wall may meet are
// found among its neighbours instead of among all walls of the drawing.
class WallGrid {
 public:
  struct Box {
    double x0, y0, x1, y1;
  };
  void Build(const std::vector<Box>& boxes);
  // One box more, the next index; the grid is built anew when too many boxes no longer fit its cells.
  void Add(const Box& box);
  std::size_t Size() const { return boxes_.size(); }
  const Box& BoxAt(int i) const { return boxes_[static_cast<std::size_t>(i)]; }
  void Clear() { *this = WallGrid(); }
  // Every index whose box meets `box`, ascending, each once.
  std::vector<int> Meeting(const Box& box) const;

 private:
  long long CellOf(double v, double from) const;
  void Insert(int index);
  double cell_ = 1;
  double ox_ = 0, oy_ = 0;
  std::vector<Box> boxes_;
  std::unordered_map<std::uint64_t, std::vector<int>> cells_;
  std::vector<int> wide_;  // boxes too large, or not finite, for the grid: met by everything
};

}  // namespace roda
