#pragma once

#include <atomic>
#include <memory>

#include "roda/elements/draw_element.h"
#include "hostapi/lib_object.h"

namespace roda {

class RodaContext;

// The object through which the host edits a placed element by its hot points; it owns the element and
// deletes it with itself when the host lets go of the last reference. Answers 1 for true.
class CHPApp final : public dt::ILibHPObject {
 public:
  explicit CHPApp(std::unique_ptr<CDrawElement> element) : element_(std::move(element)) {}
  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override;

  std::int32_t BeginEdit(std::int32_t value) override;
  std::int32_t HotPointsDone(std::int32_t value, std::int32_t pointer) override;  // the element's EndEdit
  std::int32_t GetHotPoint(void* point, std::int32_t index) override;
  std::int32_t SetHotPoint(const void* point, std::int32_t index) override;
  std::int32_t GetHotPointHint(std::int32_t index, char* text) override;
  std::int32_t EndEdit() override;                   // the element's GetEditData
  std::int32_t Refresh(std::int32_t value) override;  // the element's QueryEdit

  CDrawElement* Element() const { return element_.get(); }

 private:
  ~CHPApp() = default;
  std::atomic<std::uint32_t> count_{0};
  std::unique_ptr<CDrawElement> element_;
};

// Makes the hot-point object of a command's element (kind 1; none for another kind or command), the
// element run in hot-point mode, with one reference.
dt::ILibHPObject* CreateHPObject(RodaContext& context, int kind, int command);

}  // namespace roda
