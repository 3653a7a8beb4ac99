#include "vediruvavor/base/format_amount.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vent {

std::string FormatAmount(double value, int decimals) {
  decimals = std::clamp(decimals, 1, 6);
  const std::size_t places = static_cast<std::size_t>(decimals);
  if (!std::isfinite(value)) return "0," + std::string(places, '0');
  const bool negative = value < 0;
  // Units of the last place, rounded half away from zero as the pattern does.
  const double hundredths = std::floor(std::fabs(value) * std::pow(10.0, decimals) + 0.5);
  char digits[64];
  std::snprintf(digits, sizeof digits, "%.0f", hundredths);
  std::string whole(digits);
  while (whole.size() < places + 1) whole.insert(whole.begin(), '0');
  const std::string fraction = whole.substr(whole.size() - places);
  whole.erase(whole.size() - places);
  std::string grouped;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) grouped += ' ';
    grouped += whole[i];
  }
  const bool zero = hundredths == 0;
  return (negative && !zero ? "-" : "") + grouped + "," + fraction;
}

}  // namespace vent
