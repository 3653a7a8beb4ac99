#pragma once

#include "hostapi/application7.h"

// Interface pointers of the API-7 layer, each held with one reference. Assigning from any object
// queries it for the holder's interface: a holder stays empty when the object lacks it, and any other
// failure of the query raises the COM error. Using an empty holder raises E_POINTER.
namespace api7 {

template <class I>
struct IidOf;
#define API7_IID(Interface, Id)               \
  template <>                                 \
  struct IidOf<dt::app7::Interface> {         \
    static constexpr dt::com::Iid value = Id; \
  }
API7_IID(IApplication, dt::app7::kIidApplication);
API7_IID(IProcess, dt::app7::kIidProcess);
API7_IID(IPanel, dt::app7::kIidPanel);
API7_IID(IPage, dt::app7::kIidPage);
API7_IID(IControls, dt::app7::kIidControls);
API7_IID(IControl, dt::app7::kIidControl);
API7_IID(IListControl, dt::app7::kIidListControl);
API7_IID(IButtonControl, dt::app7::kIidButtonControl);
API7_IID(ISeparatorControl, dt::app7::kIidSeparatorControl);
API7_IID(IConnectionPointContainer, dt::app7::kIidConnectionPointContainer);
API7_IID(IConnectionPoint, dt::app7::kIidConnectionPoint);
#undef API7_IID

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
  // The holder of a reference an out parameter handed over.
  static ComPtr Adopt(I* pointer) {
    ComPtr held;
    held.p_ = pointer;
    return held;
  }
  // The object's interface of this holder, or empty.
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
  void Reset() {
    if (p_) p_->Release();
    p_ = nullptr;
  }
  // Empties the holder for an out parameter.
  I** Out() {
    Reset();
    return &p_;
  }
  I* operator->() const { return dt::com::CheckPointer(IidOf<I>::value, p_); }
  I* Get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

 private:
  I* p_ = nullptr;
};

// Raises the interface's COM error for a failed call.
template <class I>
void Call(dt::com::HResult code) {
  dt::com::Check(IidOf<I>::value, code);
}

}  // namespace api7
