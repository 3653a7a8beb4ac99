/*
 * Formats calculated values as text, choosing the decimals by size so that small illuminances keep
 * a significant digit.
 */
#include "dadezuvo/pointcalc/lux_text.h"

#include <cstdio>

namespace dadezuvo {

std::string NumberText(const char* format, double value) {
  // This call only measures; the length excludes the terminating null.
  const int length = std::snprintf(nullptr, 0, format, value);
  if (length <= 0) return {};
  std::string text(static_cast<std::size_t>(length), '\0');
  std::snprintf(text.data(), text.size() + 1, format, value);
  return text;
}

std::string FormatLux(double value) {
  if (value < 0) return "0";
  if (value >= 1) return NumberText("%.0f", value);
  // The limits follow rounding: 0.05 is written with one decimal, while 0.04 would become "0.0"
  // and so gets two.
  if (value >= 0.05) return NumberText("%.1f", value);
  if (value >= 0.005) return NumberText("%.2f", value);
  if (value >= 0.0005) return NumberText("%.3f", value);
  return "0";
}

std::string SpecValueText(double value) {
  constexpr double kSmallest = 0.0001, kLargest = 2e13;
  return NumberText("%.2f", value < kSmallest || value > kLargest ? 0.0 : value);
}

}  // namespace dadezuvo
