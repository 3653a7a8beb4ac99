/*
 * Formats a number with two decimals, a comma and groups of three digits: -1234.5 becomes 123450
 * hundredths, then "-1 234,50".
 */
#include "format_amount.h"

#include <cmath>
#include <cstdio>

namespace vent {

std::string FormatAmount(double value) {
  if (!std::isfinite(value)) return "0,00";
  const bool negative = value < 0;
  // Hundredths, rounded half away from zero as the pattern does.
  const double hundredths = std::floor(std::fabs(value) * 100.0 + 0.5);
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", hundredths);
  std::string whole(digits);
  while (whole.size() < 3) whole.insert(whole.begin(), '0');
  // Padding to three digits leaves a whole part: 0.05 passes through "005" to "0,05".
  const std::string fraction = whole.substr(whole.size() - 2);
  whole.erase(whole.size() - 2);
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ' ';
    grouped += whole[i];
  }
  // Keeps -0.004 from showing as "-0,00".
  const bool zero = hundredths == 0;
  return (negative && !zero ? "-" : "") + grouped + "," + fraction;
}

}  // namespace vent
