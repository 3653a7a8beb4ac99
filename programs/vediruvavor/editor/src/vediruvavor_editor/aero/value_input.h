#pragma once

#include <string>

namespace vedit {

// An air flow or a pressure typed in another unit, converted into cubic metres per hour or pascals;
// on OK the text becomes the converted whole number, else it stays as it was.
bool EditFlowValue(std::string& text);
bool EditPressureValue(std::string& text);

}  // namespace vedit
