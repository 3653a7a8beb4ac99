/*
 * Hands the host a reference-counted COM object over one library item and turns the item's bool
 * answers into the interface's 1 or 0. CreateHotPointObject builds the item for the macro under
 * edit and takes the first reference. The forwarding calls use the item without a null check,
 * which holds because the factory makes no object without one.
 */
#include "utilnet/host/hot_point_object.h"

#include "utilnet/commands/library_objects.h"
#include "utilnet/host/library_state.h"
#include "hostapi/macro_edit.h"

namespace utilnet {
namespace {

std::int32_t Truth(bool value) { return value ? 1 : 0; }

}  // namespace

dt::com::HResult HPObj::QueryInterface(dt::com::Iid iid, void** out) {
  if (!out) return dt::com::E_POINTER;
  if (dt::com::SameIid(iid, dt::com::kIidUnknown) || dt::com::SameIid(iid, dt::kIidLibHPObject)) {
    AddRef();
    *out = static_cast<dt::ILibHPObject*>(this);
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t HPObj::Release() {
  // Kept in a local because count_ is gone after delete this and could not be read for the return.
  const std::uint32_t left = --count_;
  if (left == 0) {
    item_.reset();
    delete this;
  }
  return left;
}

std::int32_t HPObj::BeginEdit(std::int32_t index) { return Truth(item_->BeginHotPointEdit(index)); }

std::int32_t HPObj::HotPointsDone(std::int32_t index, std::int32_t flag) {
  return Truth(item_->EndHotPointEdit(index, flag));
}

std::int32_t HPObj::GetHotPoint(void* point, std::int32_t index) {
  if (!point) return 0;
  return Truth(item_->GetHotPoint(*static_cast<dt::LibHotPoint*>(point), index));
}

std::int32_t HPObj::SetHotPoint(const void* point, std::int32_t index) {
  if (!point) return 0;
  return Truth(item_->MoveHotPoint(*static_cast<const dt::LibHotPoint*>(point), index));
}

std::int32_t HPObj::GetHotPointHint(std::int32_t index, char* text) { return Truth(item_->GetHotPointHint(index, text)); }

std::int32_t HPObj::EndEdit() { return item_->HotPointQuery(); }

std::int32_t HPObj::Refresh(std::int32_t value) { return Truth(item_->HotPointTest(value)); }

dt::ILibHPObject* CreateHotPointObject(int kind, int command) {
  // The kind is tested first, so a request of another kind does not load the settings.
  if (kind != dt::kLibObjectHotPoints || !Settings().Load()) return nullptr;
  std::unique_ptr<CBaseItem> item = CreateItem(command, dt::MacroUnderEdit());
  if (!item || item->Object() == 0) return nullptr;
  auto* object = new HPObj(std::move(item));
  // The count starts at 0; without this reference a caller's AddRef and Release pair would destroy
  // the object.
  object->AddRef();
  return object;
}

}  // namespace utilnet
