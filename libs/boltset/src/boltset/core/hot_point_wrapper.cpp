/*
 * Adapts the host's reference-counted hot point interface to the thing and the configuration held
 * by the wrapper. Calls that reach the thing go through Forward, which answers the failure value
 * when there is no thing and hands exceptions to Failed instead of letting them cross into the
 * host. The last Release deletes the wrapper, and its destructor lets go of the thing.
 */
#include "boltset/core/hot_point_wrapper.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "boltset/core/module_state.h"
#include "hostapi/boundary.h"

namespace boltset {

HotPointWrapper::HotPointWrapper(std::unique_ptr<TConfig> config, CallNames names)
    : config_(std::move(config)), names_(names) {}

HotPointWrapper::~HotPointWrapper() { ReleaseThing(); }

// The thing goes first, while its configuration is still alive. The current configuration is
// cleared only when it is this wrapper's own, so one set by somebody else stays in force and no
// dangling pointer remains.
void HotPointWrapper::ReleaseThing() {
  thing_.reset();
  if (config_ != nullptr && CurrentConfig() == config_.get()) SetCurrentConfig(nullptr);
}

template <typename Result, typename Body>
Result HotPointWrapper::Forward(const char* where, Result failed, Body&& body) {
  if (!thing_) return failed;
  return dt::GuardedWith([&](std::exception_ptr error) { Failed(where, std::move(error)); }, failed,
                         std::forward<Body>(body));
}

dt::com::HResult HotPointWrapper::QueryInterface(dt::com::Iid iid, void** out) {
  if (out == nullptr) return dt::com::E_POINTER;
  if (dt::com::SameIid(iid, dt::kIidLibHPObject) || dt::com::SameIid(iid, dt::com::kIidUnknown)) {
    *out = static_cast<dt::ILibHPObject*>(this);
    // The pointer handed out counts as a reference, which the caller gives back with Release.
    AddRef();
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t HotPointWrapper::AddRef() { return ++references_; }

std::uint32_t HotPointWrapper::Release() {
  // The count is copied to a local because the member no longer exists after delete this.
  const std::uint32_t left = --references_;
  if (left == 0) delete this;
  return left;
}

std::int32_t HotPointWrapper::BeginEdit(std::int32_t) { return dt::kLibTrue; }

// The thing's own answer is dropped: the host gets kLibTrue even when there is no thing or the
// call failed.
std::int32_t HotPointWrapper::HotPointsDone(std::int32_t a, std::int32_t b) {
  Forward(names_.complete, 0, [&] { return thing_->HotPointsDone(a, b); });
  return dt::kLibTrue;
}

std::int32_t HotPointWrapper::GetHotPoint(void* point, std::int32_t index) {
  if (point == nullptr) return 0;
  return Forward(names_.getPoint, 0, [&] {
    // The thing fills a local record first, so an exception from it leaves the host's point
    // untouched.
    HotPointRecord record;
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

std::int32_t HotPointWrapper::SetHotPoint(const void* point, std::int32_t index) {
  if (point == nullptr) return 0;
  const auto& at = *static_cast<const dt::LibHotPoint*>(point);
  return Forward(names_.set, 0, [&] { return thing_->HotPointMoved(at.x, at.y, index); });
}

std::int32_t HotPointWrapper::GetHotPointHint(std::int32_t index, char* text) {
  if (text == nullptr) return 0;
  return Forward(names_.getText, 0, [&] {
    const char* hint = nullptr;
    const std::int32_t result = thing_->GetHotPointText(index, hint);
    const std::string answer = hint != nullptr ? hint : "";
    // The host's buffer must hold kHotPointHintSize bytes. Longer text is cut one byte short of
    // that to leave room for the terminator, and a null hint becomes an empty string.
    const std::size_t n = std::min(answer.size(), static_cast<std::size_t>(dt::kHotPointHintSize - 1));
    std::memcpy(text, answer.data(), n);
    text[n] = '\0';
    return result;
  });
}

std::int32_t HotPointWrapper::EndEdit() { return 0; }
std::int32_t HotPointWrapper::Refresh(std::int32_t) { return 0; }

}  // namespace boltset
