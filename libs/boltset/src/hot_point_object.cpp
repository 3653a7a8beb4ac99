#include "hot_point_object.h"

#include <cstring>

#include "core/module_state.h"
#include "hostapi/boundary.h"
#include "joint_factory.h"

namespace boltset {

ParHPoint::ParHPoint(std::unique_ptr<TConfig> config, int type) : config_(std::move(config)) {
  thing_ = dt::Guarded("ParHPoint", std::unique_ptr<TabstractThing>(), [&] { return CreateAnyThing(type); });
}

ParHPoint::~ParHPoint() {
  thing_.reset();
  if (CurrentConfig() == config_.get()) SetCurrentConfig(nullptr);
}

std::int32_t ParHPoint::QueryInterface(const char* iid, void** out) {
  if (out == nullptr) return 0;
  if (iid != nullptr && std::strcmp(iid, dt::kILibHPObjectIid) == 0) {
    *out = static_cast<dt::ILibHPObject*>(this);
    AddRef();
    return 1;
  }
  *out = nullptr;
  return 0;
}

std::int32_t ParHPoint::AddRef() { return ++references_; }

std::int32_t ParHPoint::Release() {
  const std::int32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

std::int32_t ParHPoint::Prepare(std::int32_t) { return dt::kLibTrue; }

std::int32_t ParHPoint::HotPointsDone(std::int32_t a, std::int32_t b) {
  if (thing_) dt::Guarded("ILibHPObject::HotPointsDone", [&] { thing_->HotPointsDone(a, b); });
  return dt::kLibTrue;
}

std::int32_t ParHPoint::GetHotPoint(dt::LibHotPoint& point, std::int32_t index) {
  if (!thing_) return 0;
  return dt::Guarded("ILibHPObject::GetHotPoint", 0, [&] {
    HotPointRecord record;
    const std::int32_t result = thing_->GetHotPoint(record, index);
    point.x = record.x;
    point.y = record.y;
    point.hint = record.hint;
    point.cursor = record.cursor;
    point.module = record.module;
    return result;
  });
}

std::int32_t ParHPoint::HotPointMoved(double x, double y, std::int32_t index) {
  if (!thing_) return 0;
  return dt::Guarded("ILibHPObject::HotPointMoved", 0, [&] { return thing_->HotPointMoved(x, y, index); });
}

std::int32_t ParHPoint::GetHotPointText(std::int32_t index, const char*& text) {
  if (!thing_) return 0;
  return dt::Guarded("ILibHPObject::GetHotPointText", 0, [&] { return thing_->GetHotPointText(index, text); });
}

std::int32_t ParHPoint::Busy() { return 0; }
std::int32_t ParHPoint::Notify(std::int32_t) { return 0; }

void MakeLibObject(int kind, int type, dt::ILibHPObject** out) {
  if (out == nullptr) return;
  *out = nullptr;
  // The settings live as long as the object; the attribute types are not checked here.
  auto config = std::make_unique<TConfig>();
  SetCurrentConfig(config.get());
  config->Load();
  if (kind != dt::kLibObjectHotPoints) {
    SetCurrentConfig(nullptr);
    return;
  }
  *out = new ParHPoint(std::move(config), type);
}

}  // namespace boltset
