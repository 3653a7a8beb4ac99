/*
 * Makes the host's hot-point object: MakeLibObject loads fresh settings and passes their ownership
 * to a ParHPoint, which creates the thing to edit.
 */
#include "boltset/frame/hot_point_object.h"

#include "boltset/core/module_state.h"
#include "hostapi/boundary.h"
#include "boltset/frame/joint_factory.h"

namespace boltset {

ParHPoint::ParHPoint(std::unique_ptr<TConfig> config, int type)
    : HotPointWrapper(std::move(config), {"ILibHPObject::HotPointsDone", "ILibHPObject::GetHotPoint",
                                          "ILibHPObject::SetHotPoint", "ILibHPObject::GetHotPointHint"}) {
  // If creation throws, thing_ is left null and the object is still constructed.
  thing_ = dt::Guarded("ParHPoint", std::unique_ptr<TabstractThing>(), [&] { return CreateAnyThing(type); });
}

void ParHPoint::Failed(const char* where, std::exception_ptr error) { dt::ReportLibraryError(where, std::move(error)); }

void MakeLibObject(int kind, int type, dt::ILibHPObject** out) {
  if (out == nullptr) return;
  *out = nullptr;
  // The settings live as long as the object; the attribute types are not checked here.
  auto config = std::make_unique<TConfig>();
  // Moving config further down keeps the TConfig at the same address, so this pointer survives the
  // move.
  SetCurrentConfig(config.get());
  config->Load();
  if (kind != dt::kLibObjectHotPoints) {
    // config is destroyed on return, and the current pointer must not outlive it.
    SetCurrentConfig(nullptr);
    return;
  }
  *out = new ParHPoint(std::move(config), type);
}

}  // namespace boltset
