#pragma once

#include <string>
#include <string_view>

namespace qvbcalc {

// Type codes that every value carries.
inline constexpr const char* kTypeInteger = "1";
inline constexpr const char* kTypeReal = "2";
inline constexpr const char* kTypeText = "300";

// The leading decimal number of a text: blanks skipped (also between sign, digits, point and
// exponent), an optional sign, digits with at most one point, an optional exponent (E, sign,
// digits). A text without one reads as 0; a number too large for a double reads as the largest
// one. Never fails.
double ReadNumber(std::string_view text);

// The shortest decimal form with at most 15 significant digits, point as separator, no trailing
// zeros; exponent form (mantissa, "E", sign, two digits at least) from 1E+15 up and below 1E-04.
// An infinite or undefined value is an overflow: CalcFailure.
std::string WriteNumber(double value);

// Strict conversion: the whole text must be one number (blanks around allowed); CalcFailure
// otherwise.
double StrictNumber(std::string_view text);

// Nearest integer with halves to the even neighbour; integer part towards minus infinity.
double RoundHalfEven(double value);

// Rounded (halves to even) to an integer that must fit `bits` (16 or 32); CalcFailure otherwise.
int RoundToWidth(double value, int bits);
// Integer part (towards minus infinity) that must fit 32 bits; CalcFailure otherwise.
int FloorToInt(double value);

// "" for an empty text, "300" when a character is not a digit or ".", else "2" with a point and
// "1" without ("-5" is a text, "1.2.3" a real).
std::string TypeOfText(std::string_view text);

// A value written for its type: "1" the integer part, "2" a number with a point (".0" added when
// the written number has none, the value itself kept when it has), anything else unchanged.
std::string FormatByType(std::string_view value, std::string_view type);

}  // namespace qvbcalc
