#include "symdoc/symbols/slope_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace symdoc {
namespace {

constexpr double kPercent = 100, kPerMille = 1000;

// A number with the precision's decimals; whole numbers through a double, so that a huge ratio is
// written as its digits instead of overflowing an integer.
std::string Fixed(double v, int precision) {
  char text[64];
  if (precision <= 0) {
    std::snprintf(text, sizeof text, "%.0f", RoundHalfUp(v));
  } else {
    std::snprintf(text, sizeof text, "%.*f", precision > 3 ? 3 : precision, v);
  }
  return text;
}

// The whole text as a number, a comma taken as the decimal point; false when any of it is left over.
bool ReadNumber(std::string text, double& value) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  if (text.empty()) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

}  // namespace

double RoundHalfUp(double x) {
  const double whole = std::trunc(x);
  return x - whole >= 0.5 ? whole + 1 : whole;
}

std::string FormatSlope(int precision, double value, int format) {
  std::string text;
  switch (format) {
    case kSlopeRatio: text = "1:" + Fixed(value == 0 ? 0 : 1 / value, precision); break;
    case kSlopeDecimal: text = Fixed(value, precision); break;
    case kSlopePercent: text = Fixed(value * kPercent, precision); break;
    case kSlopePerMille: text = Fixed(value * kPerMille, precision); break;
    default: return {};
  }
  for (char& c : text) {
    if (c == '.') c = ',';
  }
  return text;
}

double ParseSlope(const std::string& text, int format) {
  double n = 0;
  switch (format) {
    case kSlopeRatio: {
      const std::size_t colon = text.find(':');
      if (colon == std::string::npos || text.find(':', colon + 1) != std::string::npos) return 0;
      if (text.substr(0, colon) != "1" || !ReadNumber(text.substr(colon + 1), n)) return 0;
      return n == 0 ? 0 : 1 / n;
    }
    case kSlopeDecimal: return ReadNumber(text, n) ? n : 0;
    case kSlopePercent: return ReadNumber(text, n) ? n / kPercent : 0;
    case kSlopePerMille: return ReadNumber(text, n) ? n / kPerMille : 0;
    default: return 0;
  }
}

}  // namespace symdoc
