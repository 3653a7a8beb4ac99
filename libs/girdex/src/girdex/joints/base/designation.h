#pragma once

#include <string>

// A joint's designation from its number in the document: two digits at least.
namespace girdex {

std::string JointDesignation(int number);
// The number a designation stands for (its leading digits; 0 when there are none).
int DesignationNumber(const std::string& designation);

}  // namespace girdex
