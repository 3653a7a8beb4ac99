#include "decimal.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace platform::detail {

Decimal ExactDecimal(double value) {
  Decimal d;
  d.negative = std::signbit(value);
  const double a = std::fabs(value);
  if (a == 0) return d;

  // a = m * 2^e with m odd: it has exactly max(0, -e) fraction digits in decimal.
  int exp2 = 0;
  const double frac = std::frexp(a, &exp2);
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(frac, 53));
  exp2 -= 53;
  while ((mantissa & 1) == 0) {
    mantissa >>= 1;
    ++exp2;
  }
  const int fractionDigits = exp2 < 0 ? -exp2 : 0;

  std::array<char, 1500> buf;
  const auto res = std::to_chars(buf.data(), buf.data() + buf.size(), a, std::chars_format::fixed,
                                 fractionDigits);
  const std::string_view text(buf.data(), static_cast<std::size_t>(res.ptr - buf.data()));

  const std::size_t dot = text.find('.');
  const std::size_t intLen = dot == std::string_view::npos ? text.size() : dot;
  std::string all(text.substr(0, intLen));
  if (dot != std::string_view::npos) all.append(text.substr(dot + 1));

  const std::size_t first = all.find_first_not_of('0');
  const std::size_t last = all.find_last_not_of('0');
  d.digits = all.substr(first, last - first + 1);
  d.point = static_cast<int>(intLen) - static_cast<int>(first);
  return d;
}

void RoundDecimal(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0 || (keep == 0 && d.digits[0] < '5')) {
    d.digits.clear();
    return;
  }
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9') {
      d.digits[static_cast<std::size_t>(i)] = '0';
      --i;
    }
    if (i >= 0) {
      ++d.digits[static_cast<std::size_t>(i)];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.point;
    }
  }
  const std::size_t last = d.digits.find_last_not_of('0');
  d.digits.resize(last == std::string::npos ? 0 : last + 1);
}

}  // namespace platform::detail
