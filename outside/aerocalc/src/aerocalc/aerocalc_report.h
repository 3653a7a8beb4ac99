#pragma once

#include <string>
#include <vector>

#include "aerocalc/exchange_records.h"

namespace aerocalc {

// What the calculation was handed, a line per fact: the velocities, the exchange file and the count
// of its lines, the announced and found sections with the fan, then each section of the array.
std::vector<std::string> Report(const CallAerocalc& record, const std::vector<CVentAerocalc>& sections);

}  // namespace aerocalc
