/*
 * Converts numbers to and from text, with the decimal sign fixed in the writing functions.
 */
#include "core/number_text.h"

#include "platform/numtext.h"

namespace boltset {

std::string FloatToStrDot(double value) { return platform::FloatToStr(value, '.'); }

bool StrToFloatDot(std::string_view text, double& out) { return platform::ParseDouble(text, out, true); }

std::string NumberText(double value) { return platform::FloatToStr(value, '.'); }

// Writes a comma, so 1.5 becomes "1,5".
std::string SystemNumberText(double value) { return platform::FloatToStr(value, ','); }

}  // namespace boltset
