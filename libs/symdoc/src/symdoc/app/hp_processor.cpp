/*
 * Gives the host a reference-counted object for dragging the hot points of one stored symbol.
 * CreateHPProcessor reads the edited object into a symbol and begins the edit; the destructor ends
 * it when the last reference goes. In between, the host's calls are forwarded to the symbol, those
 * that move points while the symbol's own view is current. Without a symbol the calls return fixed
 * answers.
 */
#include "symdoc/app/hp_processor.h"

#include <cstring>
#include <string>

#include "symdoc/app/own_view.h"
#include "symdoc/app/symdoc_app.h"
#include "symdoc/base/host_ops.h"

namespace symdoc {

dt::com::HResult CHPProcessor::QueryInterface(dt::com::Iid iid, void** out) {
  if (!out) return dt::com::E_POINTER;
  if (dt::com::SameIid(iid, dt::com::kIidUnknown) || dt::com::SameIid(iid, dt::kIidLibHPObject)) {
    *out = static_cast<dt::ILibHPObject*>(this);
    // The pointer handed out carries its own reference, which the receiver must release.
    AddRef();
    return dt::com::S_OK;
  }
  *out = nullptr;
  return dt::com::E_NOINTERFACE;
}

std::uint32_t CHPProcessor::Release() {
  const std::uint32_t left = --count_;
  if (left == 0) delete this;
  return left;
}

CHPProcessor::~CHPProcessor() {
  if (!symbol_) return;
  // The edit is ended in the symbol's view, where CreateHPProcessor began it.
  const InViewOf own(symbol_->data->obj);
  symbol_->EndHotPointEdit();
}

std::int32_t CHPProcessor::BeginEdit(std::int32_t value) { return symbol_ ? symbol_->HotPointOperation3(value) : 1; }

std::int32_t CHPProcessor::HotPointsDone(std::int32_t a, std::int32_t b) {
  if (!symbol_) return 1;
  const InViewOf own(symbol_->data->obj);
  return symbol_->EndHotPointMove(a, b);
}

std::int32_t CHPProcessor::GetHotPoint(void* point, std::int32_t index) {
  if (!symbol_ || !point) return 0;
  HotPointRecord record;
  // The symbol fills a record of its own type, and the host's structure is written only on
  // success, so a failed call leaves it untouched.
  if (symbol_->GetHotPoint(&record, index) == 0) return 0;
  auto* out = static_cast<dt::LibHotPoint*>(point);
  out->x = record.x;
  out->y = record.y;
  out->cursor = record.cursor;
  out->module = record.module;
  return 1;
}

std::int32_t CHPProcessor::SetHotPoint(const void* point, std::int32_t index) {
  if (!symbol_ || !point) return 0;
  const auto* in = static_cast<const dt::LibHotPoint*>(point);
  // Just the position comes from the host; the cursor and module fields keep their initial values.
  HotPointRecord record;
  record.x = in->x;
  record.y = in->y;
  // A symbol of another view is dragged in its own view.
  const InViewOf own(symbol_->data->obj);
  return symbol_->SetHotPoint(&record, index);
}

std::string CutToHostText(const std::string& text, std::size_t size) {
  if (size == 0) return {};
  if (text.size() < size) return text;
  // One byte is left for the ending zero. With size 5, "abcé" has 5 bytes: position 4 is the
  // second byte of é, so the end steps back to 3 and "abc" remains.
  std::size_t end = size - 1;
  // Back to the first byte of a UTF-8 character.
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::int32_t CHPProcessor::GetHotPointHint(std::int32_t index, char* text) {
  char* given = nullptr;
  if (!symbol_ || !text || symbol_->GetHotPointText(index, &given) == 0 || !given) return 0;
  const std::string cut = CutToHostText(given, dt::kHotPointHintSize);
  // The cut text has at most kHotPointHintSize - 1 bytes, so with its zero it fits a host buffer
  // of that size.
  std::memcpy(text, cut.c_str(), cut.size() + 1);
  return 1;
}

std::int32_t CHPProcessor::EndEdit() { return symbol_ ? symbol_->HotPointOperation8() : 0; }

std::int32_t CHPProcessor::Refresh(std::int32_t value) { return symbol_ ? symbol_->HotPointOperation9(value) : 1; }

dt::ILibHPObject* CreateHPProcessor(int command) {
  std::unique_ptr<CElement> symbol = CreateSymbol(command);
  if (!symbol) return nullptr;
  symbol->Data().inputType = kInputHotPoints;
  // An object that cannot be read as this symbol ends here, before any edit has begun that would
  // need ending.
  if (!symbol->SetObject(EditedObject())) return nullptr;
  {
    // What the edit shows meanwhile (a fragment's frame) stands in the symbol's own view.
    const InViewOf own(EditedObject());
    symbol->BeginHotPointEdit();
  }
  auto* processor = new CHPProcessor(std::move(symbol));
  // The count starts at 0, so this is the caller's one reference. The object must be given up
  // through Release, as the destructor is private.
  processor->AddRef();
  return processor;
}

}  // namespace symdoc
