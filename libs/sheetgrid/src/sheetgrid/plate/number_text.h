#pragma once

#include <string>
#include <string_view>

// Number texts of the tube-plate library: the plate's texts use '.' as the decimal separator,
// whatever the system's settings are.

namespace sheetgrid {

// Characters kept by the trimming functions: Windows-1251 codes 32 to 126 and 192 to 255.
bool IsTextChar(unsigned char code);
// Texts are handled as at most 255 characters; longer ones are cut.
std::string TrimLeftText(std::string_view text);
std::string TrimRightText(std::string_view text);
std::string TrimText(std::string_view text);
// 1-based position of the first `c` at or after `start`; 0 when none or start is past the end.
int PosFrom(std::string_view text, char c, int start);
// "  12.500" -> "12,5", "12.000" -> "12", "100" -> "100".
std::string ClipZeros(std::string_view text);
// Fixed-point text of x with `decimals` decimals, right-aligned to `width` with blanks.
std::string FixedText(int width, int decimals, double x);
// Every occurrence of the pattern, left to right without overlaps.
std::string ReplaceAll(std::string_view source, std::string_view pattern, std::string_view replacement);
// The shown form of a fixed text: no trailing zeros, '.' as the separator, no blanks around.
std::string FormatValue(std::string_view fixedText);

// A decimal number with an optional sign, fraction and exponent; 0 when the text is none.
double TextToNumber(std::string_view text);
double TextToNumberChecked(std::string_view text, bool& ok);
// A whole number's text parsed as TextToNumber does, cut to an integer.
int TextToInt(std::string_view text);

// The shortest decimal text of a number (up to 15 significant digits, no trailing zeros).
std::string NumberText(double value);
// General format with 5 significant digits.
std::string ShortText5(double value);

// Rounds to n decimals: halves away from zero, judged on the two digits after the n-th decimal.
double RoundTo(double value, int n);

}  // namespace sheetgrid
