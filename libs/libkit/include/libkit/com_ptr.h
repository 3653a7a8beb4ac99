#pragma once

#include <utility>

#include "hostapi/application7.h"

// One reference to a host interface of the newer application object. Every failing call raises the
// COM error; so does a query, except one that answers only that the object lacks the interface: that
// leaves the holder empty. Using an empty holder raises E_POINTER.

namespace libkit {

template <class I>
struct IidOf;
#define LIBKIT_IID(Interface, Id)             \
  template <>                                 \
  struct IidOf<Interface> {                   \
    static constexpr dt::com::Iid value = Id; \
  }
LIBKIT_IID(dt::com::IUnknown, dt::com::kIidUnknown);
LIBKIT_IID(dt::app7::IApplication, dt::app7::kIidApplication);
LIBKIT_IID(dt::app7::ISheetDocument, dt::app7::kIidSheetDocument);
LIBKIT_IID(dt::app7::IViews, dt::app7::kIidViews);
LIBKIT_IID(dt::app7::IView, dt::app7::kIidView);
LIBKIT_IID(dt::app7::INamedObject, dt::app7::kIidNamedObject);
LIBKIT_IID(dt::app7::IProcess, dt::app7::kIidProcess);
LIBKIT_IID(dt::app7::IProcessEvents, dt::app7::kIidProcessEvents);
LIBKIT_IID(dt::app7::IPanel, dt::app7::kIidPanel);
LIBKIT_IID(dt::app7::IPage, dt::app7::kIidPage);
LIBKIT_IID(dt::app7::IControls, dt::app7::kIidControls);
LIBKIT_IID(dt::app7::IControl, dt::app7::kIidControl);
LIBKIT_IID(dt::app7::IListControl, dt::app7::kIidListControl);
LIBKIT_IID(dt::app7::IButtonControl, dt::app7::kIidButtonControl);
LIBKIT_IID(dt::app7::ISeparatorControl, dt::app7::kIidSeparatorControl);
LIBKIT_IID(dt::app7::IEditControl, dt::app7::kIidEditControl);
LIBKIT_IID(dt::app7::ICheckControl, dt::app7::kIidCheckControl);
LIBKIT_IID(dt::app7::IPreviewControl, dt::app7::kIidPreviewControl);
LIBKIT_IID(dt::app7::IConnectionPointContainer, dt::app7::kIidConnectionPointContainer);
LIBKIT_IID(dt::app7::IConnectionPoint, dt::app7::kIidConnectionPoint);
#undef LIBKIT_IID

template <class I>
class ComPtr {
 public:
  ComPtr() = default;
  ~ComPtr() { Reset(); }
  ComPtr(const ComPtr& other) : p_(other.p_) {
    if (p_) p_->AddRef();
  }
  ComPtr& operator=(const ComPtr& other) {
    if (other.p_) other.p_->AddRef();
    Reset();
    p_ = other.p_;
    return *this;
  }
  ComPtr(ComPtr&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComPtr& operator=(ComPtr&& other) noexcept {
    if (this != &other) {
      Reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  // The holder of a reference the caller owns (an out parameter handed it over).
  static ComPtr Adopt(I* pointer) {
    ComPtr held;
    held.p_ = pointer;
    return held;
  }
  // The object's interface of this holder, or empty when the object lacks it.
  static ComPtr From(dt::com::IUnknown* object) {
    ComPtr held;
    if (!object) return held;
    void* out = nullptr;
    const dt::com::HResult code = object->QueryInterface(IidOf<I>::value, &out);
    if (code == dt::com::E_NOINTERFACE) return held;
    dt::com::Check(IidOf<I>::value, code);
    held.p_ = static_cast<I*>(out);
    return held;
  }
  // This object queried for another interface, as From does.
  template <class U>
  ComPtr<U> Query() const {
    return ComPtr<U>::From(p_);
  }
  void Reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }
  // Empties the holder for an out parameter.
  I** Out() {
    Reset();
    return &p_;
  }
  I* operator->() const { return dt::com::CheckPointer(IidOf<I>::value, p_); }
  I* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  I* p_ = nullptr;
};

// Raises the interface's COM error for a failed call.
template <class I>
void Call(dt::com::HResult code) {
  dt::com::Check(IidOf<I>::value, code);
}

}  // namespace libkit
