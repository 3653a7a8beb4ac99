/*
 * Trims decimal texts, rounds a mass down in steps that grow with its size, and picks the
 * coefficient k from the material mode or from a table of radius-to-thickness ratios. The
 * functions keep no state.
 */
#include "rizizi/base/number_helpers.h"

#include <cmath>

namespace rizizi {

std::string CheckDecimelPart(const std::string& text, bool comma) {
  const std::size_t dot = text.find('.');
  if (dot == std::string::npos) return text;
  std::size_t end = dot + 1;
  bool nonZero = false;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
    if (text[end] != '0') nonZero = true;
    ++end;
  }
  // An empty or all-zero fraction goes together with the '.', but the text after the digits stays:
  // "12.00 mm" gives "12 mm".
  if (!nonZero) return text.substr(0, dot) + text.substr(end);
  std::size_t last = end;
  while (last > dot + 1 && text[last - 1] == '0') --last;
  std::string out = text.substr(0, last) + text.substr(end);
  if (comma) out[dot] = ',';
  return out;
}

double RoundMass(double v) {
  if (v <= 0.1) return std::floor(v * 1000) / 1000;
  if (v <= 1) return std::floor(v * 100) / 100;
  if (v <= 10) return std::floor(v * 10) / 10;
  // Down to the nearest half: 57.7 has floor 57 and remainder 0.7, so the result is 57.5.
  if (v <= 100) {
    const double r = std::floor(v);
    return v - r >= 0.5 ? r + 0.5 : r;
  }
  if (v <= 500) return std::floor(v);
  if (v <= 1000) {
    const double r = std::floor(v / 10) * 10;
    return v - r >= 5 ? r + 5 : r;
  }
  if (v <= 5000) return std::floor(v / 10) * 10;
  const double r = std::floor(v / 100) * 100;
  return v - r >= 50 ? r + 50 : r;
}

double GetKFactor(const MaterialPart& material, double S, double d, double userK) {
  if (material.mode == kModeUserK) return userK;
  if (material.mode != kModeAutoK || S == 0) return 0.5;
  // The ratio is single precision; the limits are doubles, so 0.6 itself lands in the 0.405 row.
  const float e = static_cast<float>((d / 2) / S);
  struct Row {
    double low, high, k;
  };
  static constexpr Row rows[] = {{0.4, 0.5, 0.38}, {0.5, 0.6, 0.385}, {0.6, 0.8, 0.405}, {0.8, 1, 0.42},
                                 {1, 1.5, 0.44},   {1.5, 1.8, 0.45},  {1.8, 2, 0.455},   {2, 2.5, 0.46},
                                 {2.5, 3, 0.47},   {3, 4, 0.475},     {4, 5, 0.48}};
  for (const Row& row : rows) {
    // Rows are open below and closed above: S = 2 and d = 4 give e = 1, which takes 0.42, not
    // 0.44.
    if (e > row.low && e <= row.high) return row.k;
  }
  // A ratio outside the table falls back to the caller's coefficient, not to 0.5.
  return userK;
}

}  // namespace rizizi
