#pragma once

#include <map>
#include <string>

namespace valvia {

// The library strings of the high-pressure fittings: their grid captions.
const std::map<int, std::string>& HpFittingStrings();

}  // namespace valvia
