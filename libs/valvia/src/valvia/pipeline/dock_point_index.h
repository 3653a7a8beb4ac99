#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace valvia {

// Where the free points of a pipeline lie, so that finding or removing the points near a spot looks
// at that spot only, however many points the pipeline has. Points are known by the order they were
// added in (their key); a point's index in the holder's array is the number of points added before
// it that are still there.
class DockPointIndex {
 public:
  using Key = std::size_t;

  void Add(double x, double y);
  void Remove(Key key);
  std::size_t Count() const { return count_; }
  std::size_t IndexOf(Key key) const { return Prefix(key + 1) - 1; }
  // The points still there near (x, y), in the order they were added: within `tolerance` in x and
  // in y, or strictly within when `strict`. A point or spot that is not a finite number, and a
  // tolerance wider than a few cells, are compared with every point, so the answer is always the
  // one a plain scan gives.
  std::vector<Key> Near(double x, double y, double tolerance, bool strict) const;

 private:
  using Cell = std::pair<std::int64_t, std::int64_t>;
  struct CellHash {
    std::size_t operator()(const Cell& c) const {
      return std::hash<std::int64_t>()(c.first * 0x9E3779B97F4A7C15LL ^ c.second);
    }
  };

  static bool Placeable(double x, double y);
  static Cell CellOf(double x, double y);
  bool Matches(Key key, double x, double y, double tolerance, bool strict) const;
  std::size_t Prefix(std::size_t n) const;  // points still there among the first n added

  std::vector<std::pair<double, double>> points_;  // by key
  std::vector<bool> alive_;                        // by key
  std::vector<std::size_t> tree_{0};               // a binary indexed tree of alive_, 1-based
  std::size_t count_ = 0;
  std::unordered_map<Cell, std::vector<Key>, CellHash> cells_;
  std::vector<Key> unplaced_;  // points whose cell cannot be told
};

}  // namespace valvia
