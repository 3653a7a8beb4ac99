#pragma once

#include <cstddef>
#include <vector>

#include "element/element_block.h"
#include "hostapi/types.h"

namespace valvia {

// A free connection point of a pipeline: where it lies (drawing mm), the direction a joined element
// leaves it in, the pipeline parameters there, its marker and the pipeline's id.
struct DockPoint {
  double x = 0, y = 0, angle = 0;
  PipeParams params{};
  dt::reference marker = 0;
  int id = -1;
};

// The free points of a pipeline; owns them and their markers (a point's marker goes with it).
class DockPointHolder {
 public:
  DockPointHolder() = default;
  ~DockPointHolder();
  DockPointHolder(const DockPointHolder&) = delete;
  DockPointHolder& operator=(const DockPointHolder&) = delete;

  std::size_t Count() const { return points_.size(); }
  bool Empty() const { return points_.empty(); }
  DockPoint& operator[](std::size_t i) { return points_[i]; }
  const DockPoint& operator[](std::size_t i) const { return points_[i]; }
  void Add(const DockPoint& point) { points_.push_back(point); }
  // Removes the points within `tolerance` of (x, y) in x and in y; whether there were any.
  bool RemoveNear(double x, double y, double tolerance);
  // The first point strictly within `tolerance` of (x, y) in x and in y; nullptr when none.
  const DockPoint* FindNear(double x, double y, double tolerance) const;
  // Gives every point without one its marker: two point symbols in a macro.
  void MarkAll();
  static dt::reference MakeMarker(double x, double y);
  // Frees a point's marker (the point itself goes with the holder's list).
  static void Delete(DockPoint* point);

 private:
  std::vector<DockPoint> points_;
};

}  // namespace valvia
