/*
 * Fills and reads the grid of point values behind a result specification. Points go to the profile
 * started last, and column texts are formatted on request from the stored numbers.
 */
#include "dadezuvo/pointcalc/value_spec.h"

#include "dadezuvo/pointcalc/lux_text.h"

namespace dadezuvo {

void CValueSpec::AddPoint(double along, double value) {
  // A point that comes before the first StartProfile is dropped.
  if (profiles.empty()) return;
  profiles.back().points.emplace_back(along, value);
}

// One line a point, so profiles of 3 and 5 points give 8.
std::size_t CValueSpec::LineCount() const {
  std::size_t lines = 0;
  for (const ValueProfile& p : profiles) lines += p.points.size();
  return lines;
}

bool GetSpecColumnText(const CValueSpec& spec, std::size_t profile, std::size_t point, int column, std::string& text,
                       int& type) {
  if (profile >= spec.profiles.size() || point >= spec.profiles[profile].points.size()) return false;
  const ValueProfile& p = spec.profiles[profile];
  double value = 0;
  switch (column) {
    case 2: value = p.coordinate; break;
    case 3: value = p.points[point].first; break;
    case 4: value = p.points[point].second; break;
    default: return false;
  }
  text = SpecValueText(value);
  type = kSpecTextType;
  return true;
}

}  // namespace dadezuvo
