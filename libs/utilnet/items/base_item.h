#pragma once

#include <cstdint>

#include "hostapi/lib_object.h"
#include "hostapi/records.h"

// What the dispatcher and the hot-point object ask of a command object (a communication segment or a
// placed element).

namespace utilnet {

class CBaseItem {
 public:
  virtual ~CBaseItem() = default;
  virtual void Run() = 0;
  // The item edits an existing object (its command was started by the host on that object).
  virtual bool IsEditing() const = 0;
  // The library object the item was built on; 0 when its parameters could not be read from it.
  virtual dt::reference Object() const { return 0; }

  // Hot-point editing of the item's object; the item classes answer for their own points.
  virtual bool BeginHotPointEdit(int /*index*/) { return false; }
  virtual bool EndHotPointEdit(int /*index*/, int /*flag*/) { return false; }
  virtual bool GetHotPoint(dt::LibHotPoint& /*point*/, int /*index*/) { return false; }
  virtual bool MoveHotPoint(const dt::LibHotPoint& /*point*/, int /*index*/) { return false; }
  virtual bool GetHotPointHint(int /*index*/, char* /*text*/) { return false; }
  virtual std::int32_t HotPointQuery() { return 0; }
  virtual bool HotPointTest(std::int32_t /*value*/) { return false; }
};

}  // namespace utilnet
