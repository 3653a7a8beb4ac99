/*
 * Reads numbers from text without regard to the locale, and rounds doubles. ParseDouble and
 * ParseLeadingDouble share ScanNumber, which rewrites the number it finds into a plain form for
 * from_chars and tells overflow from underflow. ParseDouble and ParseInt want the whole text,
 * blanks at the ends aside, and leave the output untouched on failure. The leading variants take
 * what stands at the start and give 0 when there is no number.
 */
#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <string>

#include "decimal.h"
#include "platform/numtext.h"

namespace platform {
namespace {

bool IsSpaceOrTab(char c) { return c == ' ' || c == '\t'; }

// The range covers tab, line feed, vertical tab, form feed and carriage return.
bool IsSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The longest number at the start of `text` (no white space): [sign] digits [sep digits]
// [exponent]. Returns its length (0 when there is none) and the number.
std::size_t ScanNumber(std::string_view text, bool allowComma, bool& overflow, double& value) {
  overflow = false;
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::string normal;  // unsigned, with '.' as separator, for from_chars
  std::size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) {
    normal.push_back(text[i++]);
    ++digits;
  }
  if (i < text.size() && (text[i] == '.' || (allowComma && text[i] == ','))) {
    std::size_t j = i + 1;
    std::string fraction;
    while (j < text.size() && IsDigit(text[j])) fraction.push_back(text[j++]);
    // Digits on one side of the separator are enough: "5." and ".5" are numbers, a lone "." is
    // not.
    if (digits > 0 || !fraction.empty()) {
      normal += '.';
      normal += fraction;
      digits += fraction.size();
      i = j;
    }
  }
  if (digits == 0) return 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    std::size_t j = i + 1;
    std::string exponent = "e";
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent.push_back(text[j++]);
    const std::size_t firstDigit = j;
    while (j < text.size() && IsDigit(text[j])) exponent.push_back(text[j++]);
    // An "e" without digits stays outside the number: "2em" gives 2 with length 1.
    if (j > firstDigit) {
      normal += exponent;
      i = j;
    }
  }

  double v = 0;
  const auto res = std::from_chars(normal.data(), normal.data() + normal.size(), v);
  if (res.ec == std::errc::result_out_of_range) {
    // Too large or too small: the decimal exponent of the first significant digit tells which.
    const std::size_t e = normal.find('e');
    const std::string_view mantissa(normal.data(), e == std::string::npos ? normal.size() : e);
    // Without a point find gives npos, and the minimum puts the point at the end of the mantissa.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    long long exp10 = 0;
    if (e != std::string::npos) {
      const char* s = normal.data() + e + 1;
      const bool neg = *s == '-';
      if (*s == '+' || *s == '-') ++s;
      for (; s < normal.data() + normal.size(); ++s) {
        // Growth stops once the value reaches 100000, so a very long exponent cannot overflow the
        // counter.
        if (exp10 < 100000) exp10 = exp10 * 10 + (*s - '0');
      }
      if (neg) exp10 = -exp10;
    }
    if (first != std::string_view::npos) {
      // Position is the power of ten of the first nonzero digit. "1e400" gives 0 + 400, an
      // overflow; "0.001e-400" gives -3 - 400, an underflow that is read as 0.
      const long long position = first < point ? static_cast<long long>(point - first) - 1
                                                : -static_cast<long long>(first - point);
      overflow = position + exp10 > 0;
    }
    v = 0;
  }
  // Zero is negated too: after an overflow the sign of -0.0 tells ParseLeadingDouble which
  // infinity to give.
  value = negative ? -v : v;
  return i;
}

}  // namespace

bool ParseDouble(std::string_view text, double& out, bool allowComma) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsSpaceOrTab(text[b])) ++b;
  while (e > b && IsSpaceOrTab(text[e - 1])) --e;
  text = text.substr(b, e - b);
  bool overflow = false;
  double v = 0;
  const std::size_t used = ScanNumber(text, allowComma, overflow, v);
  // Text left over after the number refuses the whole, so "12abc" fails; an underflow passes as
  // zero.
  if (used == 0 || used != text.size() || overflow) return false;
  out = v;
  return true;
}

std::size_t ParseLeadingDouble(std::string_view text, double& out, bool allowComma) {
  std::size_t b = 0;
  while (b < text.size() && IsSpace(text[b])) ++b;
  bool overflow = false;
  double v = 0;
  const std::size_t used = ScanNumber(text.substr(b), allowComma, overflow, v);
  if (used == 0) {
    out = 0;
    return 0;
  }
  // strtod answers HUGE_VAL on overflow.
  if (overflow) v = std::signbit(v) ? -HUGE_VAL : HUGE_VAL;
  out = v;
  return b + used;
}

bool ParseInt(std::string_view text, long long& out) {
  std::size_t b = 0;
  std::size_t e = text.size();
  while (b < e && IsSpaceOrTab(text[b])) ++b;
  while (e > b && IsSpaceOrTab(text[e - 1])) --e;
  // from_chars takes a minus but no plus, so the plus is skipped here. Without the inner check
  // "+-5" would be read as -5.
  if (b < e && text[b] == '+') {
    ++b;
    if (b < e && text[b] == '-') return false;
  }
  if (b == e) return false;
  long long v = 0;
  const auto res = std::from_chars(text.data() + b, text.data() + e, v, 10);
  if (res.ec != std::errc() || res.ptr != text.data() + e) return false;
  out = v;
  return true;
}

bool ParseInt(std::string_view text, int& out) {
  long long v = 0;
  if (!ParseInt(text, v) || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

int ParseLeadingInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long v = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    v = v * 10 + (text[i] - '0');
    // Holding the value at INT_MAX + 1 keeps any count of digits from overflowing, yet lets
    // "-2147483648" through; the positive side is brought down to INT_MAX below.
    if (v > static_cast<long long>(INT_MAX) + 1) v = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) v = -v;
  if (v > INT_MAX) v = INT_MAX;
  return static_cast<int>(v);
}

double RoundHalfAway(double value, int decimals) {
  if (!std::isfinite(value)) return value;
  detail::Decimal d = detail::ExactDecimal(value);
  // Binary noise below the 15th digit must not decide a tie the engineer wrote.
  detail::RoundDecimal(d, 15);
  // The value itself goes back, not one rebuilt from 15 digits, which could lose its last bits.
  if (d.point + decimals >= 15) return value;  // nothing left to round at that place
  // The point counts the digits before the separator: 12.345 has point 2, so two decimals keep
  // four digits. Negative decimals round whole places: 1234 at -2 keeps two digits.
  detail::RoundDecimal(d, d.point + decimals);
  // A value rounded away entirely gives plain zero, without its sign.
  if (d.digits.empty()) return 0.0;
  // The digits are read as a fraction scaled by the point: "123" with point 2 becomes "0.123e2".
  const std::string text = (d.negative ? "-0." : "0.") + d.digits + "e" + std::to_string(d.point);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

long long RoundToInt64(double value) {
  if (std::isnan(value)) return 0;
  const double r = std::round(value);
  // The bound is 2^63, as LLONG_MAX has no exact double. Casting a value at or above it would be
  // undefined, so it is clamped first.
  if (r >= 9.2233720368547758e18) return LLONG_MAX;
  if (r <= -9.2233720368547758e18) return LLONG_MIN;
  return static_cast<long long>(r);
}

int RoundToInt(double value) {
  const long long v = RoundToInt64(value);
  if (v > INT_MAX) return INT_MAX;
  if (v < INT_MIN) return INT_MIN;
  return static_cast<int>(v);
}

}  // namespace platform
