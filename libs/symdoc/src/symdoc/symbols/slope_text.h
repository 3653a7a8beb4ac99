#pragma once

#include <string>

namespace symdoc {

// How a slope is written: 1 the ratio 1:n, 2 a decimal, 3 percent, 4 per mille.
inline constexpr int kSlopeRatio = 1, kSlopeDecimal = 2, kSlopePercent = 3, kSlopePerMille = 4;

// The whole part (towards zero), plus 1 when what is left is at least 0.5.
double RoundHalfUp(double x);
// The slope's text with `precision` decimals (0 to 3) and a decimal comma; "" for another format.
std::string FormatSlope(int precision, double value, int format);
// The slope a text gives in the format; 0 when the text is not one (the whole text must be read).
double ParseSlope(const std::string& text, int format);

}  // namespace symdoc
