#pragma once

#include <string>

namespace platform::detail {

// A finite double as decimal digits: value = 0.digits x 10^point. Zero has no digits.
struct Decimal {
  std::string digits;  // no leading or trailing zeros
  int point = 0;
  bool negative = false;
};

// The exact decimal expansion of a finite double (a double is a dyadic fraction, so it ends).
Decimal ExactDecimal(double value);

// Keeps `keep` significant digits, rounding half away from zero; keep <= 0 rounds at or
// above the first digit.
void RoundDecimal(Decimal& d, int keep);

}  // namespace platform::detail
