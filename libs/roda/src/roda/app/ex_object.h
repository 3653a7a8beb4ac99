#pragma once

#include <atomic>
#include <memory>

#include "roda/elements/draw_element.h"
#include "hostapi/lib_external_object.h"

namespace roda {

class RodaContext;

// The object through which the host tells an element that its objects were changed with the host's own
// tools. It owns the element (run in mode 3) and deletes it with itself; the element needs nothing
// done, so every operation answers 1.
class CEXApp final : public dt::ILibExternalObject {
 public:
  explicit CEXApp(std::unique_ptr<CDrawElement> element) : element_(std::move(element)) {}
  dt::com::HResult QueryInterface(dt::com::Iid iid, void** out) override;
  std::uint32_t AddRef() override { return ++count_; }
  std::uint32_t Release() override;

  std::int32_t SelectionChanged() override { return 1; }
  std::int32_t Edited4() override { return 1; }
  std::int32_t Edited5() override { return 1; }
  std::int32_t Edited6() override { return 1; }
  std::int32_t Edited7() override { return 1; }
  std::int32_t Edited8() override { return 1; }
  std::int32_t Edited9() override { return 1; }

  CDrawElement* Element() const { return element_.get(); }

 private:
  ~CEXApp() = default;
  std::atomic<std::uint32_t> count_{0};
  std::unique_ptr<CDrawElement> element_;
};

// The external object of a command's element with one reference; none for a command without one.
dt::ILibExternalObject* CreateEXObject(RodaContext& context, int command);

}  // namespace roda
