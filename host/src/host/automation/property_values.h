#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <variant>

#include "hostapi/automation_params.h"

namespace host {

// A structure's property read as the kind a call wants; a value of another kind reads as zero or "".
inline double RealOf(const dt::automation::PropertyValue& value) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  return 0.0;
}

// A real past the range of an int is a library's wrong value, not a number to wrap: it reads as 0.
inline int IntOf(const dt::automation::PropertyValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  if (const auto* d = std::get_if<double>(&value)) {
    constexpr double kLow = std::numeric_limits<int>::min(), kHigh = std::numeric_limits<int>::max();
    return std::isfinite(*d) && *d > kLow - 1.0 && *d < kHigh + 1.0 ? static_cast<int>(*d) : 0;
  }
  return 0;
}

inline std::string TextOf(const dt::automation::PropertyValue& value) {
  const auto* t = std::get_if<std::string>(&value);
  return t ? *t : std::string();
}

}  // namespace host
