#pragma once

#include <cstddef>
#include <type_traits>

#include "valvia/element/element_block.h"
#include "valvia/pipeline/dock_point_index.h"
#include "hostapi/export.h"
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
static_assert(std::is_trivially_copyable_v<DockPoint>, "the host array keeps points as bytes");

// The free points of a pipeline, kept in a host array of user records (kind 6) whose items the host
// hands to Delete when they go: a point's marker goes with it, whoever removes the point.
class DockPointHolder {
 public:
  DockPointHolder();
  ~DockPointHolder();
  DockPointHolder(const DockPointHolder&) = delete;
  DockPointHolder& operator=(const DockPointHolder&) = delete;

  std::size_t Count() const;
  bool Empty() const { return Count() == 0; }
  DockPoint& operator[](std::size_t i);
  const DockPoint& operator[](std::size_t i) const;
  void Add(const DockPoint& point);
  // Removes the points within `tolerance` of (x, y) in x and in y; whether there were any.
  bool RemoveNear(double x, double y, double tolerance);
  // The first point strictly within `tolerance` of (x, y) in x and in y; nullptr when none.
  const DockPoint* FindNear(double x, double y, double tolerance) const;
  // Gives every point without one its marker: two point symbols in a macro.
  void MarkAll();
  static dt::reference MakeMarker(double x, double y);
  // The host's release routine of the array: deletes the point's marker when it exists and frees the
  // point (a copy the host allocated with malloc); null is ignored.
  static void Delete(void* point);
  dt::reference Array() const { return array_; }

 private:
  // Whether the index still describes the array (only this holder changes it).
  bool Indexed() const { return index_.Count() == Count(); }

  dt::reference array_ = 0;
  DockPointIndex index_;
};

}  // namespace valvia

// The release routine as the library exports it.
DT_LIBRARY_EXPORT void DockPointHolder_Delete(void* point);
