/*
 * Splits the range from 0 to Emax into equal shares, once as label texts for a grid and once as
 * the list of cuts for a relief.
 */
#include "dadezuvo/pointcalc/isolux_levels.h"

#include <algorithm>
#include <cstdio>

namespace dadezuvo {

namespace {

// A share of Emax in whole percent; the levels keep it within 0..100.
std::string FormatPercent(double percent) {
  char text[16];
  std::snprintf(text, sizeof text, "%.0f", std::clamp(percent, 0.0, 100.0));
  return text;
}

}  // namespace

int ClampIsoluxLevels(int levels) { return std::clamp(levels, kMinIsoluxLevels, kMaxIsoluxLevels); }

std::string IsoluxLevelLabel(int i, int levels) {
  // Level 1 of 4 gives 25; a count of 0 gives 0 instead of a division by zero.
  const double percent = levels > 0 ? 100.0 * i / levels : 0;
  return (i < levels ? " " : "") + FormatPercent(percent) + "%Emax";
}

std::vector<IsoluxLevel> IsoluxCuts(int levels) {
  std::vector<IsoluxLevel> cuts;
  if (levels <= 0) return cuts;
  // Four levels give 1, 0.75, 0.5, 0.25 and 0; the cast keeps the division from truncating.
  for (int k = levels; k >= 0; --k) cuts.push_back({k, static_cast<double>(k) / levels});
  return cuts;
}

}  // namespace dadezuvo
