/*
 * Converts between joint numbers and designation text; only 0 to 9 gain a zero, so 7 becomes "07"
 * and 12 stays "12".
 */
#include "girdex/joints/base/designation.h"

#include <cstdlib>

namespace girdex {

std::string JointDesignation(int number) { return (number >= 0 && number < 10 ? "0" : "") + std::to_string(number); }

int DesignationNumber(const std::string& designation) { return std::atoi(designation.c_str()); }

}  // namespace girdex
