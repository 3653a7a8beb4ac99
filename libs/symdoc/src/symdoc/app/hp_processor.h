#pragma once

#include <atomic>
#include <memory>

#include "hostapi/lib_object.h"
#include "symdoc/symbols/element.h"

namespace symdoc {

// The object through which the host drags the hot points of a stored symbol: it owns one symbol bound
// to the object and forwards each operation to it by position.
class CHPProcessor final : public dt::ILibHPObject {
 public:
  explicit CHPProcessor(std::unique_ptr<CElement> symbol) : symbol_(std::move(symbol)) {}
  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override;

  std::int32_t BeginEdit(std::int32_t value) override;
  std::int32_t HotPointsDone(std::int32_t a, std::int32_t b) override;
  std::int32_t GetHotPoint(void* point, std::int32_t index) override;
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override;
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override;
  std::int32_t EndEdit() override;
  std::int32_t Refresh(std::int32_t value) override;

  CElement* Symbol() const { return symbol_.get(); }

 private:
  ~CHPProcessor();
  std::atomic<std::uint32_t> count_{0};
  std::unique_ptr<CElement> symbol_;
};

// The hot-point object of the edited object read as the command's symbol, with one reference; none
// when the command has no symbol or the object is no such symbol.
dt::ILibHPObject* CreateHPProcessor(int command);

// Cuts a text to at most `size` bytes with its ending zero, at a character boundary.
std::string CutToHostText(const std::string& text, std::size_t size);

}  // namespace symdoc
