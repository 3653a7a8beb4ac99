#pragma once

#include <cstdint>
#include <vector>

namespace vent {

// The state of one series of host edits of library objects: how many objects the selection holds,
// how many calls were handled, the series' time stamps and the handles to fit again. The reactions
// themselves come with the element model; until then the operations keep the state only.
class CMoveVent {
 public:
  static constexpr double kNoAxis = -366.0;

  void ClearHandles() { handles_.clear(); }
  void AddHandle(std::int32_t handle) { handles_.push_back(handle); }
  int HandleCount() const { return static_cast<int>(handles_.size()); }
  // Ends the series: no axis, nothing counted.
  void EndSeries() {
    axis = kNoAxis;
    calls = 0;
    objects = 0;
  }

  int objects = 0;  // library objects in the selection; 0: no series under way
  int calls = 0;    // calls handled so far
  double stamp1 = 0;
  double stamp2 = 0;
  int others = 0;
  double axis = kNoAxis;

 private:
  std::vector<std::int32_t> handles_;
};

}  // namespace vent
