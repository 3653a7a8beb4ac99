#pragma once

#include <cstdint>
#include <unordered_set>
#include <utility>
#include <vector>

#include "vediruvavor/elements/elem_records.h"
#include "hostapi/records.h"
#include "vediruvavor/base/object_attr.h"

namespace vent {

// The state of one series of host edits of library objects and the work for each moved element: the
// move is kept on the series' axis, the element is rebuilt, and the straight ducts around it are
// fitted again so that the network stays joined. Only straight ducts are ever stretched.
class CMoveVent {
 public:
  static constexpr double kNoAxis = -366.0;
  // Stamps within this of each other are the same.
  static constexpr double kStampTolerance = 0.1;

  void ClearHandles() { handles_.clear(); }
  void AddHandle(const ParamTest& record) {
    const std::int32_t object = record.object;  // a packed field: copied before it is pushed
    handles_.push_back(object);
  }
  int HandleCount() const { return static_cast<int>(handles_.size()); }
  // Ends the series: no axis, nothing counted, no members.
  void EndSeries() {
    axis = kNoAxis;
    calls = 0;
    objects = 0;
    members_.clear();
  }
  // The library objects of the series' selection.
  void SetMembers(const std::vector<std::int32_t>& members) { members_ = {members.begin(), members.end()}; }
  bool IsMember(std::int32_t object) const { return members_.contains(object); }

  // The work for the host's object under edit; false when nothing was done.
  bool FollowMove(double axisDirection, int callNumber, bool stamped);
  void RefitMovedDuct(std::int32_t duct, const CElemData& ductData, double moved, double axisDirection);
  // False when no straight duct carried the neighbour stamp.
  bool RefitAttachedDucts(int type, std::int32_t object, const CElemData& data, double moved, double axisDirection);
  void StretchDuct(std::int32_t duct, CElemData ductData, const CElemData& other, int connection);
  // Whether O was joined at the duct end P (Q the other end) before a move by `moved` along the axis.
  static bool WasAttached(dt::MathPoint p, dt::MathPoint q, dt::MathPoint o, double moved, double axisDirection);

  double stamp1 = -1.0;  // the moved elements of the series
  double stamp2 = -1.0;  // the others, which may have to follow
  int objects = 0;       // library objects in the selection; 0: no series under way
  int calls = 0;         // calls handled so far
  int others = 0;
  double axis = kNoAxis;
  CAttr stamps;

 private:
  std::vector<std::int32_t> handles_;
  std::unordered_set<std::int32_t> members_;
};

// The series of host edits under way, made by the first call that needs it and dropped with the
// library's objects (`Frame::Unload`).
CMoveVent& MoveState();

// A temporary element of the type draws the host object anew from the record at the object's present
// place; with `restore` once more at the record's stored place. Nothing for a type without a class.
// The object drawn (it takes the old one's place), 0 when nothing was drawn.
std::int32_t RebuildElement(int type, std::int32_t object, const CElemData& record, bool restore);

}  // namespace vent
