#pragma once

#include <atomic>

#include "hostapi/lib_object.h"

namespace symdoc {

// The hot-point object of a level mark: two points, the measured point and the arrow, on the global
// model, which was reset onto the mark the host edits.
class CHP final : public dt::ILibHPObject {
 public:
  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override;

  std::int32_t BeginEdit(std::int32_t) override { return 1; }
  std::int32_t HotPointsDone(std::int32_t, std::int32_t) override { return 1; }
  std::int32_t GetHotPoint(void* point, std::int32_t index) override;
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override;
  // No text is given: the buffer is left as it is.
  std::int32_t GetHotPointHint(std::int32_t, char*) override { return 1; }
  std::int32_t EndEdit() override { return 1; }
  std::int32_t Refresh(std::int32_t) override { return 1; }

 private:
  ~CHP() = default;
  std::atomic<std::uint32_t> count_{0};
};

// Resets the model onto the edited mark and hands out a new CHP holding one reference; none when the
// edited object is no level mark of this library.
dt::ILibHPObject* CreateLevelMarkHP();

}  // namespace symdoc
