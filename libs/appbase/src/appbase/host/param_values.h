/*
 * Turns the host's variant property values into a plain number or text; a value of an unsuitable
 * kind gives 0 or an empty string.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "hostapi/automation_params.h"

namespace appbase {

// Reading the numbered properties of the host's parameter structures.
inline double RealOf(const dt::automation::PropertyValue& value) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  return 0.0;
}

inline int IntOf(const dt::automation::PropertyValue& value) {
  if (const auto* i = std::get_if<std::int32_t>(&value)) return *i;
  // The fraction is cut off towards zero, so 2.9 gives 2 and -2.9 gives -2; infinity and NaN give
  // 0.
  if (const auto* d = std::get_if<double>(&value)) return std::isfinite(*d) ? static_cast<int>(*d) : 0;
  return 0;
}

inline std::string TextOf(const dt::automation::PropertyValue& value) {
  const auto* t = std::get_if<std::string>(&value);
  return t ? *t : std::string();
}

}  // namespace appbase
