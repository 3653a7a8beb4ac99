#pragma once

#include <cmath>
#include <limits>

namespace vent {

// A stored value as a whole number of the type: cut toward zero, or 0 for a value that is no number
// or lies beyond the type (as a damaged block may hold), where a plain cast would be undefined.
template <class Int>
Int WholeOr0(double v) {
  const double whole = std::trunc(v);
  if (!(whole >= static_cast<double>(std::numeric_limits<Int>::min()) &&
        whole <= static_cast<double>(std::numeric_limits<Int>::max())))
    return Int{0};
  return static_cast<Int>(whole);
}

}  // namespace vent
