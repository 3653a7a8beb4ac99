#include "number_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace tables {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// from_chars takes no '+' and would read "inf"/"nan" and hex forms we do not want.
bool PlainDecimal(std::string_view& s) {
  s = Trim(s);
  if (!s.empty() && s.front() == '+') {
    s.remove_prefix(1);
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) return false;
  }
  if (s.empty()) return false;
  bool digit = false;
  for (char c : s) {
    if (c >= '0' && c <= '9') {
      digit = true;
    } else if (c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') {
      return false;
    }
  }
  return digit;
}

template <typename T>
bool ParseFloating(std::string_view text, T& out) {
  if (!PlainDecimal(text)) return false;
  T value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return false;
  out = value;
  return true;
}

}  // namespace

bool ParseF64(std::string_view text, double& out) { return ParseFloating(text, out); }

bool ParseF32(std::string_view text, float& out) { return ParseFloating(text, out); }

bool ParseInteger(std::string_view text, std::int64_t min, std::int64_t max, std::int64_t& out) {
  double value = 0;
  if (!ParseF64(text, value)) return false;
  if (value != std::trunc(value)) return false;
  if (value < static_cast<double>(min) || value > static_cast<double>(max)) return false;
  out = static_cast<std::int64_t>(value);
  return true;
}

}  // namespace tables
