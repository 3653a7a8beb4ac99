/*
 * Passes the host's hot-point calls on to the element the object owns, turning its answers into
 * the host's 1 and 0. Without an element, BeginEdit, HotPointsDone and Refresh answer 1, while the
 * point calls and EndEdit answer 0.
 */
#include "roda/app/hp_object.h"

#include <cstring>

#include "roda/app/make_element.h"
#include "roda/base/ids.h"

namespace roda {

// A caller that gets the pointer also gets a reference to release; for an unknown interface the
// pointer is nulled.
dt::com::HResult CHPApp::QueryInterface(dt::com::Iid iid, void** out) {
  if (!out) return dt::com::E_POINTER;
  if (dt::com::SameIid(iid, dt::com::kIidUnknown) || dt::com::SameIid(iid, dt::kIidLibHPObject)) {
    *out = static_cast<dt::ILibHPObject*>(this);
    AddRef();
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t CHPApp::Release() {
  const std::uint32_t left = --count_;
  if (left == 0) delete this;
  return left;
}

std::int32_t CHPApp::BeginEdit(std::int32_t value) { return element_ ? element_->BeginEdit(value) : 1; }

// The host's pointer is not used; the element gets a null in its place.
std::int32_t CHPApp::HotPointsDone(std::int32_t value, std::int32_t /*pointer*/) {
  return element_ ? element_->EndEdit(value, nullptr) : 1;
}

std::int32_t CHPApp::GetHotPoint(void* point, std::int32_t index) {
  if (!element_ || !point) return 0;
  // The element fills a local record, so the host's point stays untouched when it refuses the
  // index.
  HotPointRecord record;
  if (!element_->GetHotPoint(&record, index)) return 0;
  auto* out = static_cast<dt::LibHotPoint*>(point);
  out->x = record.x;
  out->y = record.y;
  // Without a name the hint already in the host's point stays.
  if (record.name) out->hint = record.name;
  out->module = record.module;
  return 1;
}

std::int32_t CHPApp::SetHotPoint(const void* point, std::int32_t index) {
  if (!element_ || !point) return 0;
  const auto* in = static_cast<const dt::LibHotPoint*>(point);
  const double xy[2] = {in->x, in->y};
  return element_->SetHotPoint(xy, index) ? 1 : 0;
}

std::int32_t CHPApp::GetHotPointHint(std::int32_t index, char* text) {
  const char* hint = nullptr;
  if (!element_ || !text || !element_->GetHotPointHint(index, &hint) || !hint) return 0;
  // strncpy adds no terminator when the hint fills the space, so the last byte is set by hand. The
  // host's buffer must hold kHotPointHintSize bytes, since strncpy pads a short hint with zeros.
  std::strncpy(text, hint, dt::kHotPointHintSize - 1);
  text[dt::kHotPointHintSize - 1] = '\0';
  return 1;
}

std::int32_t CHPApp::EndEdit() { return element_ && element_->GetEditData() ? 1 : 0; }

std::int32_t CHPApp::Refresh(std::int32_t value) { return element_ ? element_->QueryEdit(value) : 1; }

dt::ILibHPObject* CreateHPObject(RodaContext& context, int kind, int command) {
  // The kind is checked first, so no element is made or run for another kind.
  if (kind != dt::kLibObjectHotPoints) return nullptr;
  std::unique_ptr<CDrawElement> element = MakeElement(context, command);
  if (!element) return nullptr;
  element->Run(command, kModeHotPoints);
  auto* object = new CHPApp(std::move(element));
  object->AddRef();
  return object;
}

}  // namespace roda
