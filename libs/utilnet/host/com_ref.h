#pragma once

#include <utility>

#include "hostapi/com.h"

// One reference to a host interface, released when the holder lets it go or ends.

namespace utilnet {

template <typename T>
class ComRef {
 public:
  ComRef() = default;
  explicit ComRef(T* held) : p_(held) {}  // takes over a reference the caller owns
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    if (this != &other) {
      Reset();
      p_ = std::exchange(other.p_, nullptr);
    }
    return *this;
  }
  ~ComRef() { Reset(); }

  void Reset() {
    if (p_) std::exchange(p_, nullptr)->Release();
  }
  T** Out() {
    Reset();
    return &p_;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

  // The object queried for another interface; none when it does not answer it.
  template <typename U>
  ComRef<U> Query(dt::com::Iid iid) const {
    ComRef<U> out;
    if (p_) p_->QueryInterface(iid, reinterpret_cast<void**>(out.Out()));
    return out;
  }

 private:
  T* p_ = nullptr;
};

}  // namespace utilnet
