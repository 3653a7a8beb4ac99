#pragma once

#include <atomic>

#include "hostapi/lib_object.h"

namespace catalog {

// The host's library-object interface over an object of the library that owns the host's object (the
// catalogue library or the maker's further library); the wrapper neither holds nor frees that object.
class CLibObjectHP final : public dt::ILibHPObject {
 public:
  explicit CLibObjectHP(dt::IOwnedLibObject* inner = nullptr) : inner_(inner) {}

  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;
  std::int32_t BeginEdit(std::int32_t value) override { return inner_->BeginEdit(value); }
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override { return inner_->HotPointsDone(a, b); }
  std::int32_t GetHotPoint(void* point, std::int32_t index) override { return inner_->GetHotPoint(point, index); }
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override { return inner_->SetHotPoint(point, index); }
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override { return inner_->GetHotPointHint(index, text); }
  std::int32_t EndEdit() override { return inner_->EndEdit(); }
  std::int32_t Refresh(std::int32_t value) override { return inner_->Refresh(value); }

  std::uint32_t Count() const { return count_; }

 private:
  ~CLibObjectHP() override = default;

  std::atomic<std::uint32_t> count_{0};
  dt::IOwnedLibObject* inner_;
};

// Owner kinds the layer library keeps on an object.
inline constexpr int kOwnerDtObject = 1;
inline constexpr int kOwnerPartLibrary = 2;
inline constexpr int kOwnerDtObjectToo = 3;
inline constexpr const char* kDtObjectModule = "DtObject.dtw";
inline constexpr const char* kPartLibraryModule = "partlib.dtw";
inline constexpr const char* kOrvaneTypeFile = "orvane.lat";
inline constexpr double kObjectIdType = 120176724577.0;
inline constexpr double kOwnerKindType = 264295435995.0;
inline constexpr std::int32_t kHandedToHostState = 4;

// The library-object interface for the document's current object, with one reference for the caller;
// none when the object has no owner, the owner is not loaded or answers no object.
dt::ILibHPObject* QueryLibObject();

}  // namespace catalog
