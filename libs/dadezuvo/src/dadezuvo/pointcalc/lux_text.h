#pragma once

#include <string>

namespace dadezuvo {

// A value written with one printf conversion (format takes one double), whatever its length.
std::string NumberText(const char* format, double value);

// An illuminance as the result drawings write it: whole lux from 1 on, down to three decimals below,
// "0" for a negative value or one below 0.0005.
std::string FormatLux(double value);

// A value of a result specification: two decimals, 0 for one below 0.0001 or above 2e13.
std::string SpecValueText(double value);

}  // namespace dadezuvo
