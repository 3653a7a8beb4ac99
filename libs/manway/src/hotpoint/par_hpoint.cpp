/*
 * Lets the host edit a placed cover or assembly by its hot points. MakeLibObject loads the
 * settings, makes them current and hands them to a ParHPoint, which loads Boltset and builds the
 * object for the type. The host's calls are then forwarded to that object inside dt::Guarded, with
 * a fixed answer for failure. The last Release deletes the wrapper, which gives up object, library
 * and settings in that order.
 */
#include "hotpoint/par_hpoint.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "assembly/assm_lid.h"
#include "base/resource_ids.h"
#include "binding/boltset_binding.h"
#include "core/library_dir.h"
#include "core/message_dialog.h"
#include "core/module_state.h"
#include "cover/lid.h"
#include "hostapi/boundary.h"

namespace manway {
namespace {

// The object of a hot-point type: a cover, else an assembly whose stored block gives its kind.
std::unique_ptr<boltset::TabstractThing> ObjectOf(int type) {
  // The cover's number is its distance from the first cover type, so kCover2008 itself gives 0.
  if (type >= cmd::kCover2008 && type <= cmd::kCover2095)
    return CreateLid(static_cast<std::int16_t>(type - cmd::kCover2008));
  auto assembly = std::make_unique<TAssmLid>();
  assembly->Create(0);
  return assembly;
}

}  // namespace

ParHPoint::ParHPoint(std::unique_ptr<boltset::TConfig> config, int type) : config_(std::move(config)) {
  boltset_ = LoadBoltsetLibrary(boltset::GetLibraryDir() + kBoltsetFile);
  // If building fails, thing_ stays null and the wrapper lives on, which is why the forwarding
  // methods test it first.
  thing_ = dt::Guarded("Create fail", std::unique_ptr<boltset::TabstractThing>(), [&] { return ObjectOf(type); });
}

ParHPoint::~ParHPoint() {
  // The object first: its children may be Boltset's.
  thing_.reset();
  // Values up to kLowestModuleHandle are not taken as a loaded module and are not freed.
  if (boltset_ > kLowestModuleHandle) FreeBoltsetLibrary(boltset_);
  // Another wrapper may have made its own settings current since; only a pointer to these, which
  // die with this object, is cleared.
  if (boltset::CurrentConfig() == config_.get()) boltset::SetCurrentConfig(nullptr);
}

dt::com::HResult ParHPoint::QueryInterface(dt::com::Iid iid, void** out) {
  if (out == nullptr) return dt::com::E_POINTER;
  if (dt::com::SameIid(iid, dt::kIidLibHPObject) || dt::com::SameIid(iid, dt::com::kIidUnknown)) {
    *out = static_cast<dt::ILibHPObject*>(this);
    AddRef();
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t ParHPoint::AddRef() { return ++references_; }

std::uint32_t ParHPoint::Release() {
  // The count is copied because the member is gone once the object deletes itself.
  const std::uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

std::int32_t ParHPoint::BeginEdit(std::int32_t) { return dt::kLibTrue; }

// A wrapper without its object answers as on an error, and forwards nothing.
std::int32_t ParHPoint::HotPointsDone(std::int32_t a, std::int32_t b) {
  // The host gets kLibTrue whatever the object does with the call.
  if (thing_) dt::Guarded("Complete", [&] { thing_->HotPointsDone(a, b); });
  return dt::kLibTrue;
}

std::int32_t ParHPoint::GetHotPoint(void* point, std::int32_t index) {
  if (!thing_ || point == nullptr) return 0;
  return dt::Guarded("GetHPoint", 0, [&] {
    boltset::HotPointRecord record;
    // The record is copied out even when the result is 0.
    const std::int32_t result = thing_->GetHotPoint(record, index);
    auto& out = *static_cast<dt::LibHotPoint*>(point);
    out.x = record.x;
    out.y = record.y;
    out.hint = record.hint;
    out.cursor = record.cursor;
    out.module = record.module;
    return result;
  });
}

std::int32_t ParHPoint::SetHotPoint(const void* point, std::int32_t index) {
  if (!thing_ || point == nullptr) return 0;
  const auto& at = *static_cast<const dt::LibHotPoint*>(point);
  return dt::Guarded("Set", 0, [&] { return thing_->HotPointMoved(at.x, at.y, index); });
}

std::int32_t ParHPoint::GetHotPointHint(std::int32_t index, char* text) {
  if (!thing_ || text == nullptr) return 0;
  return dt::Guarded("GetText", 0, [&] {
    const char* hint = nullptr;
    const std::int32_t result = thing_->GetHotPointText(index, hint);
    const std::string answer = hint != nullptr ? hint : "";
    // The text is cut to leave room for the closing null, so the host's buffer must hold
    // kHotPointHintSize bytes. An object that sets no hint gives an empty text.
    const std::size_t n = std::min(answer.size(), static_cast<std::size_t>(dt::kHotPointHintSize - 1));
    std::memcpy(text, answer.data(), n);
    text[n] = '\0';
    return result;
  });
}

std::int32_t ParHPoint::EndEdit() { return 0; }
std::int32_t ParHPoint::Refresh(std::int32_t) { return 0; }

void MakeLibObject(int kind, int type, dt::ILibHPObject** out) {
  if (out == nullptr) return;
  *out = nullptr;
  // The settings live as long as the object; the attribute types are not checked here.
  auto config = std::make_unique<boltset::TConfig>();
  // Made current before Load and before the wrapper builds its object.
  boltset::SetCurrentConfig(config.get());
  config->Load();
  if (kind != dt::kLibObjectHotPoints) {
    // The settings are destroyed on return, so the current pointer must not go on naming them.
    boltset::SetCurrentConfig(nullptr);
    return;
  }
  *out = new ParHPoint(std::move(config), type);
}

}  // namespace manway
