/*
 * Lets the host drag a level mark by its points, passing coordinates between the host's structure
 * and the global level model. CreateLevelMarkHP has to come first, since it resets the model onto
 * the edited mark that the get and set calls then work on.
 */
#include "symdoc/levels/level_hp.h"

#include "symdoc/app/own_view.h"
#include "symdoc/base/host_ops.h"
#include "symdoc/levels/level_mark.h"

namespace symdoc {

dt::com::HResult CHP::QueryInterface(dt::com::Iid iid, void** out) {
  if (!out) return dt::com::E_POINTER;
  if (dt::com::SameIid(iid, dt::com::kIidUnknown) || dt::com::SameIid(iid, dt::kIidLibHPObject)) {
    *out = static_cast<dt::ILibHPObject*>(this);
    AddRef();
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t CHP::Release() {
  // The count is kept in a local because the object may be gone by the return.
  const std::uint32_t left = --count_;
  if (left == 0) delete this;
  return left;
}

std::int32_t CHP::GetHotPoint(void* point, std::int32_t index) {
  if (!point) return 0;
  double p[2] = {0, 0};
  if (!LevelModel().GetMarkHotPoint(p, index)) return 0;
  auto* out = static_cast<dt::LibHotPoint*>(point);
  out->x = p[0];
  out->y = p[1];
  return 1;
}

std::int32_t CHP::SetHotPoint(const void* point, std::int32_t index) {
  if (!point) return 0;
  const auto* in = static_cast<const dt::LibHotPoint*>(point);
  double p[2] = {in->x, in->y};
  // A mark of another view is dragged in its own view.
  const InViewOf own(EditedObject());
  return LevelModel().SetMarkHotPoint(p, index);
}

dt::ILibHPObject* CreateLevelMarkHP() {
  // Reset is what sets editing, so the test below depends on this call.
  LevelModel().Reset();
  // Only a mark of this library has the two points.
  if (!LevelModel().editing) return nullptr;
  auto* hp = new CHP;
  // The count starts at 0; this makes it 1, the reference handed to the caller.
  hp->AddRef();
  return hp;
}

}  // namespace symdoc
