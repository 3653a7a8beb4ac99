#pragma once

#include <cstdint>
#include <memory>

#include "hostapi/lib_object.h"
#include "utilnet/items/base_item.h"

// The object through which the host edits a library object by its hot points: it owns the item built
// on the object and forwards every call to it; the item goes with the host's last reference.

namespace utilnet {

class HPObj final : public dt::ILibHPObject {
 public:
  explicit HPObj(std::unique_ptr<CBaseItem> item) : item_(std::move(item)) {}
  HPObj(const HPObj&) = delete;
  HPObj& operator=(const HPObj&) = delete;

  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override;

  std::int32_t BeginEdit(std::int32_t index) override;                           // BeginHotPointEdit
  std::int32_t HotPointsDone(std::int32_t index, std::int32_t flag) override;    // EndHotPointEdit
  std::int32_t GetHotPoint(void* point, std::int32_t index) override;
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override;      // MoveHotPoint
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override;
  std::int32_t EndEdit() override;                                               // HotPointQuery
  std::int32_t Refresh(std::int32_t value) override;                             // HotPointTest

  CBaseItem* Item() const { return item_.get(); }

 private:
  ~HPObj() = default;
  std::uint32_t count_ = 0;  // the creator adds the first reference
  std::unique_ptr<CBaseItem> item_;
};

// The hot-point object of the library object under edit for the host (kind 1 only), with one
// reference; none for another kind, settings that do not load, a command that makes no item or an
// object whose parameters cannot be read.
dt::ILibHPObject* CreateHotPointObject(int kind, int command);

}  // namespace utilnet
