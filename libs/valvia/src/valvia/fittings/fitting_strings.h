#pragma once

#include <map>
#include <string>

namespace valvia {

// The string-table texts of the flanges, plugs, gaskets and reducers (grid captions, variant names).
const std::map<int, std::string>& FittingStrings();

}  // namespace valvia
