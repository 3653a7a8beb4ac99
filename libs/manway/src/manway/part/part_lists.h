#pragma once

#include <string>
#include <vector>

#include "manway/part/thing.h"

// The choice lists of a part, built from its table rows as texts; a value whose text is not listed
// is replaced by the first entry.

namespace manway {

// The distinct pressures (column 0), sorted as text.
void ListPressures(TThing& thing, std::vector<std::string>& list);
// The diameters listed for the pressure, in table order without repeats, then sorted as text.
void ListDiameters(TThing& thing, std::vector<std::string>& list, double pressure);
// Detail 1018: the thicknesses of the rows of the current size (column version + 2).
void ListThicknesses(TThing& thing, std::vector<std::string>& list);

}  // namespace manway
