/*
 * Turns text into a double and back without consulting the process locale. ReadNumberPrefix finds
 * the extent of the number itself and gives only that unsigned slice to std::from_chars, which
 * accepts no leading plus. FormatG keeps six significant digits, so a value written and read again
 * may lose the rest.
 */
#include "numbertext.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace valvia::detail {

bool ReadNumberPrefix(std::string_view text, double& value, std::size_t& used) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  const std::size_t start = i;
  auto digit = [&](std::size_t k) { return k < text.size() && std::isdigit(static_cast<unsigned char>(text[k])); };
  std::size_t intDigits = 0;
  std::size_t fracDigits = 0;
  while (digit(i)) ++i, ++intDigits;
  if (i < text.size() && text[i] == '.') {
    std::size_t k = i + 1;
    while (digit(k)) ++k, ++fracDigits;
    if (intDigits > 0 || fracDigits > 0) i = k;
  }
  if (intDigits == 0 && fracDigits == 0) return false;
  long long exponent = 0;
  // The "e" belongs to the number only when a digit follows its optional sign. "12e" therefore
  // gives 12 with used = 2.
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t k = i + 1;
    bool expNegative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) expNegative = text[k++] == '-';
    if (digit(k)) {
      while (digit(k)) {
        // Growth stops once six digits are reached, so a long exponent cannot overflow.
        if (exponent < 100000) exponent = exponent * 10 + (text[k] - '0');
        ++k;
      }
      if (expNegative) exponent = -exponent;
      i = k;
    }
  }
  const std::string_view number = text.substr(start, i - start);
  double magnitude = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), magnitude,
                                      std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large reads as infinity, too small as zero, as strtod gives them.
    std::size_t leading = 0;
    // Counts the zeros before the first significant digit to find its decimal position. "1e999"
    // gives 1 - 0 + 999 = 1000, hence infinity; "0.001e-999" gives 1 - 3 - 999, hence zero.
    for (char c : number) {
      if (c == '.') continue;
      if (c != '0') break;
      ++leading;
    }
    const long long scale = static_cast<long long>(intDigits) - static_cast<long long>(leading) + exponent;
    magnitude = scale > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  value = negative ? -magnitude : magnitude;
  used = i;
  return true;
}

std::string FormatG(double value) {
  if (value == 0) return "0";
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

}  // namespace valvia::detail
