#pragma once

#include <string>
#include <vector>

#include "dadezuvo/settings/settings_records.h"
#include "dadezuvo/tables/lighting_tables.h"

namespace dadezuvo {

// The entries of the reflectance combo: the sets of the tables, then the set the settings hold when no
// entry has its label ("ceiling / wall / floor", case ignored); `selected` is the settings' entry.
struct ReflectanceChoice {
  std::vector<ReflectanceSet> sets;
  int selected = -1;
};
ReflectanceChoice ChooseReflectances(const std::vector<ReflectanceSet>& fromTables, const CGroupParams& settings);

}  // namespace dadezuvo
