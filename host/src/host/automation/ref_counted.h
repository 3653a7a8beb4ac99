#pragma once

#include <atomic>
#include <cstdint>

#include "hostapi/com.h"

namespace host {

// Reference counting for a COM-style object of one or more interfaces; a new object holds no
// reference.
class RefCounted {
 protected:
  virtual ~RefCounted() = default;
  std::uint32_t Add() { return ++count_; }
  std::uint32_t Drop() {
    const std::uint32_t left = --count_;
    if (left == 0) delete this;
    return left;
  }

 private:
  std::atomic<std::uint32_t> count_{0};
};

// Hands an interface of an object out through a query's pointer, with a reference added.
template <typename T>
dt::com::HResult HandOut(T* object, void** out) {
  object->AddRef();
  *out = object;
  return dt::com::S_OK;
}

}  // namespace host
