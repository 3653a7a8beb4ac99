#pragma once

#include <cmath>
#include <limits>

namespace libkit {

// A stored value as a whole number of the type: cut toward zero, or 0 for a value that is no number
// or lies beyond the type (as a damaged block may hold), where a plain cast would be undefined.
template <class Int>
Int WholeOr0(double v) {
  static_assert(std::numeric_limits<Int>::is_signed, "a signed whole number");
  // The type holds [min, -min): both bounds are powers of two, exact as doubles.
  const double lowest = static_cast<double>(std::numeric_limits<Int>::min());
  const double whole = std::trunc(v);
  if (!(whole >= lowest && whole < -lowest)) return Int{0};
  return static_cast<Int>(whole);
}

}  // namespace libkit
