#pragma once

#include <string>

namespace vent::equip {

// The value row of the equipment grids: a number text is cut two characters after its first ","
// ("12,3456" shows "12,34"); a zero shows "-", a zero range " - ".
std::string CutAfterComma(const std::string& text);
std::string DataCellText(const std::string& text);
std::string PairCellText(const std::string& a, const std::string& separator, const std::string& b);
// A real as the grids' cells take it under Russian regional settings: "%g"-like with a decimal comma.
std::string RealText(double value, int digits = 15);
// A catalogue float as its own digits show it ("12,3456", not the double's tail).
inline std::string RealText(float value) { return RealText(value, 7); }

// The whole part of a value ("%i") and a value with three decimals ("%.3f", the point kept).
std::string IntText(double value);
std::string FixedText3(double value);

}  // namespace vent::equip
